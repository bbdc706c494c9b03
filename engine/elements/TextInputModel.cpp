#include "engine/elements/TextInputModel.h"

#include "engine/elements/HasTextObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ProjectManagement.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

MKartierungEintrag textEntry()
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->GetKartierung(twTextInputModel::TextMapping) : MKartierungEintrag();
}

// What the form lists for a selected element: its text, else its name.
QString elementText(twBase *element)
{
    if (const auto *text = dynamic_cast<const twhasTextObject *>(element))
        return text->Text();
    if (const auto *attributed = dynamic_cast<const twAttributObjekt *>(element))
        return attributed->getName();
    return {};
}

} // namespace

const QStringList &twTextInputModel::FontNames()
{
    static const QStringList names
        = {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("Times New Roman")};
    return names;
}

int twTextInputModel::fontIndex(const QString &name)
{
    return int(FontNames().indexOf(name));
}

QString twTextInputModel::FontName() const
{
    return textEntry().CommonData.Fontname;
}

int twTextInputModel::mappingFontSize() const
{
    return textEntry().CommonData.FontSize;
}

int twTextInputModel::FontSize() const
{
    return std::min(mappingFontSize() + 1, MaxFontSize);
}

QString twTextInputModel::sizeLabel() const
{
    return QCoreApplication::translate("TvxTextObjektInputForm", "Schriftgrad") + QLatin1Char(' ')
        + QString::number(mappingFontSize()) + QLatin1Char(' ')
        + QCoreApplication::translate("TvxTextObjektInputForm", "pt");
}

void twTextInputModel::setMappingFontSize(int size)
{
    vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    if (!manager)
        return;
    MKartierungEintrag entry = manager->GetKartierung(TextMapping);
    entry.CommonData.FontSize = size;
    manager->SetKartierung(TextMapping, entry);
}

void twTextInputModel::raiseSize()
{
    setMappingFontSize(std::clamp(mappingFontSize() + 1, MinFontSize, MaxFontSize));
}

void twTextInputModel::lowerSize()
{
    setMappingFontSize(std::clamp(mappingFontSize() - 1, MinFontSize, MaxFontSize));
}

void twTextInputModel::beginExecute(bool bClear)
{
    if (bClear)
        m_backup.clear();
    if (!isProjectManagementCreated())
        return;
    const twActiveList *active = getProjectManagement()->ActiveList();
    if (!active)
        return;
    for (int i = 0; i < active->Count(); ++i) {
        const QString text = elementText(active->getElement(i));
        if (!text.isEmpty())
            m_backup.append(text);
    }
}

QStringList twTextInputModel::recentNames() const
{
    const twSettings *settings = GetSettings();
    return settings ? settings->slNames : QStringList();
}

QList<MTextItem> twTextInputModel::items() const
{
    QList<MTextItem> result;
    for (const QString &text : m_backup)
        result.append({text, true});
    for (const QString &text : recentNames())
        result.append({text, false});
    return result;
}

twTextInputModel::TakeOver twTextInputModel::takeOver(const QString &text, bool isElementText)
{
    if (recentNames().contains(text))
        return TakeOver::AlreadyRecent;
    if (isElementText)
        return TakeOver::ElementText;
    if (twSettings *settings = GetSettings())
        settings->slNames.prepend(text);
    return TakeOver::Inserted;
}
