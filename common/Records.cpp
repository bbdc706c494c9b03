#include "common/Records.h"

#include "common/XmlArchive.h"

#include <iterator>

namespace CommonStructs {

namespace {

constexpr const char16_t *kFileTypeNames[] = {
    u"fileTypeUnknown", u"fileTypeImage", u"fileTypeProject", u"fileTypeProjectAdditional", u"fileTypeReport",
};

constexpr const char16_t *kSpeechElement = u"SpeechEngineParameters";
constexpr const char16_t *kSpeechFlags[] = {
    u"SpeechEngineParametersEnabled",
    u"SpeechEngineParametersLaserMeasurement",
    u"SpeechEngineParametersCalculationResult",
    u"SpeechEngineParametersNameOfSelectedInputControl",
    u"SpeechEngineParametersValueOfCurrentEditControl",
    u"SpeechEngineParametersValueWhenLeavingEditControl",
};
constexpr const char16_t *kSpeechSpeaker = u"SpeechEngineParametersSpeaker";
constexpr const char16_t *kSpeechNumbers[] = {
    u"SpeechEngineParametersVolume",
    u"SpeechEngineParametersPitch",
    u"SpeechEngineParametersSpeed",
};

std::array<bool *, 6> flagsOf(SpeechEngineParametersP &p)
{
    return {&p.enabled, &p.LaserMeasurement, &p.CalculationResult, &p.NameOfSelectedInputControl,
            &p.ValueOfCurrentEditControl, &p.ValueWhenLeavingEditControl};
}

std::array<int *, 3> numbersOf(SpeechEngineParametersP &p)
{
    return {&p.Volume, &p.Pitch, &p.Speed};
}

} // namespace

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
    SpeechEngineParametersP p = params;
    archive.writeElemOpen(kSpeechElement);
    const auto flags = flagsOf(p);
    for (std::size_t i = 0; i < flags.size(); ++i)
        archive.write_bool(kSpeechFlags[i], *flags[i]);
    archive.write_CDATA(kSpeechSpeaker, p.Speaker);
    const auto numbers = numbersOf(p);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        archive.write_int(kSpeechNumbers[i], *numbers[i]);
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

    QString text;
    bool ok = false;
    const auto flags = flagsOf(params);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (!archive.read_CDATA(kSpeechFlags[i], 0, text))
            continue;
        const bool value = MXmlArchiveBase::TextToBool(text, &ok);
        if (ok)
            *flags[i] = value;
    }
    if (archive.read_CDATA(kSpeechSpeaker, 0, text))
        params.Speaker = text;
    const auto numbers = numbersOf(params);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!archive.read_CDATA(kSpeechNumbers[i], 0, text))
            continue;
        const int value = MXmlArchiveBase::TextToInt(text, &ok);
        if (ok)
            *numbers[i] = value;
    }

    // Back to where the caller was, position included.
    archive.SetCurrNode(formerNode, formerPosition);
}

} // namespace CommonStructs
