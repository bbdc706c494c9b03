#include "common/records/Records.h"

#include "common/xml/XmlArchive.h"

#include <iterator>
#include <utility>

namespace CommonStructs {

namespace {

constexpr const char16_t *kFileTypeNames[] = {
    u"fileTypeUnknown", u"fileTypeImage", u"fileTypeProject", u"fileTypeProjectAdditional", u"fileTypeReport",
};

constexpr const char16_t *kSpeechElement = u"SpeechEngineParameters";
constexpr std::pair<const char16_t *, bool SpeechEngineParametersP::*> kSpeechFlags[] = {
    {u"SpeechEngineParametersEnabled", &SpeechEngineParametersP::enabled},
    {u"SpeechEngineParametersLaserMeasurement", &SpeechEngineParametersP::LaserMeasurement},
    {u"SpeechEngineParametersCalculationResult", &SpeechEngineParametersP::CalculationResult},
    {u"SpeechEngineParametersNameOfSelectedInputControl", &SpeechEngineParametersP::NameOfSelectedInputControl},
    {u"SpeechEngineParametersValueOfCurrentEditControl", &SpeechEngineParametersP::ValueOfCurrentEditControl},
    {u"SpeechEngineParametersValueWhenLeavingEditControl", &SpeechEngineParametersP::ValueWhenLeavingEditControl},
};
constexpr const char16_t *kSpeechSpeaker = u"SpeechEngineParametersSpeaker";
constexpr std::pair<const char16_t *, int SpeechEngineParametersP::*> kSpeechNumbers[] = {
    {u"SpeechEngineParametersVolume", &SpeechEngineParametersP::Volume},
    {u"SpeechEngineParametersPitch", &SpeechEngineParametersP::Pitch},
    {u"SpeechEngineParametersSpeed", &SpeechEngineParametersP::Speed},
};

// field := the converted text of the child; a missing child or one that
// does not convert leaves the field as it is.
template <typename T, typename Convert>
void readChild(stXMLarchive::MXmlArchive &archive, const char16_t *name, T &field, Convert convert)
{
    QString text;
    bool ok = false;
    if (!archive.read_CDATA(name, 0, text))
        return;
    const T value = convert(text, &ok);
    if (ok)
        field = value;
}

} // namespace

void MakeLinie(const MPunkt &p1, const MPunkt &p2, MLinie &Linie)
{
    Linie.p1 = p1;
    Linie.p2 = p2;
    Linie.MidPoint = MPunktXYZ((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2);
}

MFileType FileTypeFromString(QStringView text)
{
    for (std::size_t i = 0; i < std::size(kFileTypeNames); ++i)
        if (text == QStringView(kFileTypeNames[i]))
            return static_cast<MFileType>(i);
    return MFileType::fileTypeUnknown;
}

QString FileTypeToString(MFileType type)
{
    const auto i = static_cast<std::size_t>(type);
    return QString::fromUtf16(i < std::size(kFileTypeNames) ? kFileTypeNames[i] : kFileTypeNames[0]);
}

std::unique_ptr<MTreeNodeData> NewNodeDataByID(int ID)
{
    auto data = std::make_unique<MTreeNodeData>();
    data->kind = 0;
    data->ID = ID;
    return data;
}

std::unique_ptr<MTreeNodeData> NewNodeDataByGUID(const QUuid &GUID)
{
    auto data = std::make_unique<MTreeNodeData>();
    data->kind = 1;
    data->GUID = GUID;
    return data;
}

void SpeechParametersDefault(SpeechEngineParametersP &params)
{
    params = SpeechEngineParametersP();
    params.Volume = 10;
    params.Pitch = 10;
    params.Speed = 10;
}

void SpeechParametersSave(const SpeechEngineParametersP &params, stXMLarchive::MXmlArchive &archive)
{
    archive.writeElemOpen(kSpeechElement);
    for (const auto &[name, flag] : kSpeechFlags)
        archive.write_bool(name, params.*flag);
    archive.write_CDATA(kSpeechSpeaker, params.Speaker);
    for (const auto &[name, number] : kSpeechNumbers)
        archive.write_int(name, params.*number);
    archive.writeElemClose();
}

void SpeechParametersLoad(SpeechEngineParametersP &params, stXMLarchive::MXmlArchive &archive)
{
    stXMLarchive::MXmlArchive::NodeList nodes;
    if (!archive.getNodeList(QStringLiteral("//SpeechEngineParameters"), nodes) || nodes.size() != 1)
        return;
    const pugi::xml_node formerNode = archive.GetCurrNode();
    const pugi::xml_node formerPosition = archive.GetCurrChildNode();
    archive.SetCurrNode(nodes.front());
    for (const auto &[name, flag] : kSpeechFlags)
        readChild(archive, name, params.*flag, &MXmlArchiveBase::TextToBool);
    readChild(archive, kSpeechSpeaker, params.Speaker, [](QStringView text, bool *ok) {
        *ok = true;
        return text.toString();
    });
    for (const auto &[name, number] : kSpeechNumbers)
        readChild(archive, name, params.*number, &MXmlArchiveBase::TextToInt);
    // Back to where the caller was, position included.
    archive.SetCurrNode(formerNode, formerPosition);
}

} // namespace CommonStructs
