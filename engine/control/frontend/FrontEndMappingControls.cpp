#include "engine/control/frontend/FrontEndMappingControls.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QColorDialog>
#include <QComboBox>
#include <QRegularExpression>

#include <utility>

using K = vx09Kartierungsverwaltung;

namespace {

constexpr int kUserColors = 16;

bool inRange(int image, int count)
{
    return image >= 1 && image <= count;
}

} // namespace

twFrontEndMappingControls::twFrontEndMappingControls()
    : LLineMappingNr(K::MappingLineNr), LAreaMappingNr(K::MappingAreaNr), LSolarDachNr(K::MappingSolarDachNr),
      LSolarModulNr(K::MappingSolarModulNr)
{
}

bool twFrontEndMappingControls::mappingOfImage(int first, int images, int image, int &mapping)
{
    if (!inRange(image, images))
        return false;
    mapping = first + image - 1;
    return true;
}

int twFrontEndMappingControls::imageNumber(const QString &objectName)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = digits.match(objectName);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int twFrontEndMappingControls::mappingOfImageName(const QString &objectName)
{
    static const struct
    {
        const char *prefix;
        int first, images;
    } rows[] = {{"MappingFl", K::MappingAreaNr, 9}, {"MappingL", K::MappingLineNr, 9},
        {"SolarDach", K::MappingSolarDachNr, 3}, {"SolarModule", K::MappingSolarModulNr, 3}};
    for (const auto &row : rows) {
        const QLatin1String prefix(row.prefix);
        int mapping = -1;
        // "MappingL" must not take "MappingFl": the rest is the number alone.
        if (objectName.startsWith(prefix) && objectName.size() > prefix.size()
            && objectName[prefix.size()].isDigit()
            && mappingOfImage(row.first, row.images, imageNumber(objectName), mapping))
            return mapping;
    }
    return -1;
}

void twFrontEndMappingControls::choose(int &field, int first, int images, int image)
{
    if (mappingOfImage(first, images, image, field) && onMappingControlsChanged)
        onMappingControlsChanged();
}

void twFrontEndMappingControls::selectMappingLine(int image)
{
    choose(LLineMappingNr, K::MappingLineNr, 9, image);
}

void twFrontEndMappingControls::selectMappingArea(int image)
{
    choose(LAreaMappingNr, K::MappingAreaNr, 9, image);
}

void twFrontEndMappingControls::selectSolarDach(int image)
{
    choose(LSolarDachNr, K::MappingSolarDachNr, 3, image);
}

void twFrontEndMappingControls::selectSolarModul(int image)
{
    choose(LSolarModulNr, K::MappingSolarModulNr, 3, image);
}

void twFrontEndMappingControls::initdefault_UserDefinedColor()
{
    if (twSettings *settings = GetSettings())
        settings->initdefault_UserDefinedColor();
}

QColor twFrontEndMappingControls::userColor(const QString &entry)
{
    static const QRegularExpression form(QStringLiteral("^Color[A-P]=([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch m = form.match(entry);
    if (!m.hasMatch())
        return {};
    const uint bgr = m.captured(1).toUInt(nullptr, 16);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void twFrontEndMappingControls::initUserDefinedColors()
{
    for (int nr = 1; nr <= kUserColors; ++nr) {
        const QColor colour = userColor(get_UserDefinedColor(nr));
        QColorDialog::setCustomColor(nr - 1, colour.isValid() ? colour : QColor(Qt::white));
    }
}

void twFrontEndMappingControls::set_UserDefinedColor(int nr, const QString &val)
{
    if (twSettings *settings = GetSettings())
        settings->set_UserDefinedColor(nr, val);
    twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    if (twvxDynamicSettingsClass *dyn = project ? project->DynamicSettings() : nullptr)
        dyn->SetProjectChanged(dyn->ProjectChanged());
}

QString twFrontEndMappingControls::get_UserDefinedColor(int nr)
{
    const twSettings *settings = GetSettings();
    return settings ? settings->get_UserDefinedColor(nr) : QString();
}

int twFrontEndMappingControls::get_act_Group() const
{
    return GruppierungCB ? GruppierungCB->currentIndex() : -1;
}

QString twFrontEndMappingControls::get_Groupname(int index) const
{
    if (GruppierungCB && index >= 0 && index < GruppierungCB->count())
        return GruppierungCB->itemText(index);
    return QCoreApplication::translate("twFrontEndClass", "Gruppe") + QLatin1Char(' ')
        + QString::number(index + 1);
}

void twFrontEndMappingControls::setGroupNames(const QStringList &names)
{
    if (!GruppierungCB)
        return;
    GruppierungCB->clear();
    GruppierungCB->addItems(names);
    GruppierungCB->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void twFrontEndMappingControls::Controller_Grundriss_EntryCBChange(
    const QString &boxName, const QString &text)
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    M3DvxEinstellungen record = settings->GetDreiDvxEinstellungen();
    static const std::pair<const char *, double M3DvxEinstellungen::*> fields[] = {
        {"WandhoeheCB", &M3DvxEinstellungen::Wandhoehe},
        {"Wandhoehe2CB", &M3DvxEinstellungen::Wandhoehe2},
        {"FensterLichteHoeheCB", &M3DvxEinstellungen::FensterLichtehoehe},
        {"FensterStuetzHoeheCB", &M3DvxEinstellungen::FensterStuetzhoehe},
        {"FensterSchwellHoeheCB", &M3DvxEinstellungen::FensterSchwellhoehe},
        {"TuerLichteHoeheCB", &M3DvxEinstellungen::TuerLichtehoehe},
        {"DurchgangLichteHoeheCB", &M3DvxEinstellungen::TuerLichtehoehe},
        {"TuerStuetzHoeheCB", &M3DvxEinstellungen::TuerStuetzhoehe},
        {"DurchgangStuetzHoeheCB", &M3DvxEinstellungen::TuerStuetzhoehe},
        {"TuerSchwellHoeheCB", &M3DvxEinstellungen::TuerSchwellhoehe},
        {"DurchgangSchwellHoeheCB", &M3DvxEinstellungen::TuerSchwellhoehe},
        {"PlatteHoeheCB", &M3DvxEinstellungen::Plattendicke},
        {"PlatteSchwellHoeheCB", &M3DvxEinstellungen::Plattenbasishoehe},
    };
    for (const auto &[name, field] : fields)
        if (boxName == QLatin1String(name)) {
            record.*field = twUnitTrafo::CurrStr2System(text, CommonStructs::KZahlenTyp::ztLaenge);
            break;
        }
    settings->SetDreiDvxEinstellungen(record);
}

void twFrontEndMappingControls::Controller_Grundriss_EntryCBKeyPress(const QString &text, QChar &Key)
{
    twUnitTrafo::CheckIfCorrect(text, Key, false);
}
