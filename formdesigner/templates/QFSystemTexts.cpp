#include "formdesigner/templates/QFSystemTexts.h"

#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"

#include <QCoreApplication>
#include <QFileInfo>

using CommonStructs::MFileType;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MQFSystemTexts", text);
}

// Which stored media count for a variable, by file name extension.
bool countsFor(twQFVar var, const QString &fileName)
{
    static const QStringList video = {QStringLiteral("avi"), QStringLiteral("mp4"), QStringLiteral("mov"),
        QStringLiteral("mkv"), QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("wmv")};
    static const QStringList audio = {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
        QStringLiteral("m4a"), QStringLiteral("wma")};
    static const QStringList text = {QStringLiteral("txt"), QStringLiteral("rtf"), QStringLiteral("pdf"),
        QStringLiteral("doc"), QStringLiteral("docx")};
    const QString ext = QFileInfo(fileName).suffix().toLower();
    switch (var) {
    case qfvarVideos:
        return video.contains(ext);
    case qfvarAudios:
        return audio.contains(ext);
    case qfvarSkizzen:
        return ext == u"ink";
    case qfvarTexte:
        return text.contains(ext);
    default:
        return false;
    }
}

} // namespace

QList<QPair<QString, QString>> MQFSystemTexts::choices()
{
    QList<QPair<QString, QString>> result = {{ProjectNamePlaceholder(), tr("Projektname")},
        {DatePlaceholder(), tr("Datum")}, {UserPlaceholder(), tr("Bearbeiter")}};
    for (int v = qfvarUmfang; v < kQFVarCount; ++v)
        if (v != qfvarElementData)
            result.append({QFVarPlaceholder(twQFVar(v)), QFVarCaption(twQFVar(v))});
    return result;
}

QString MQFSystemTexts::caption(const QString &placeholder)
{
    for (const auto &choice : choices())
        if (choice.first == placeholder)
            return choice.second;
    return {};
}

QString MQFSystemTexts::text(const QString &placeholder, const MStructure *node) const
{
    if (placeholder == ProjectNamePlaceholder())
        return lSource.projectName ? lSource.projectName() : QString();
    if (placeholder == UserPlaceholder())
        return lSource.user ? lSource.user() : QString();
    if (placeholder == DatePlaceholder())
        return (lSource.today ? lSource.today() : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"));
    for (int v = qfvarUmfang; v < kQFVarCount; ++v)
        if (QFVarPlaceholder(twQFVar(v)) == placeholder)
            return Variable2String(twQFVar(v), {}, node);
    return {};
}

int MQFSystemTexts::countFiles(const MStructure &node, twQFVar var) const
{
    if (!lSource.nodeFiles)
        return 0;
    if (var == qfvarFotos)
        return int(lSource.nodeFiles(node, MFileType::fileTypeImage).size());
    int n = 0;
    for (const QString &file : lSource.nodeFiles(node, MFileType::fileTypeProjectAdditional))
        n += countsFor(var, file) ? 1 : 0;
    return n;
}

QString MQFSystemTexts::Variable2String(twQFVar var, const twQFVarElemData &elem, const MStructure *node) const
{
    if (!node)
        return {};
    switch (var) {
    case qfvarNone:
        return {};
    case qfvarBezeichner:
        return node->Title;
    case qfvarVollstaendig:
        if (!node->HasProperty(twQFVorlage::CompleteGuid()))
            return {};
        return node->getProperty(twQFVorlage::CompleteGuid()).ivalue == 1 ? tr("ja") : tr("nein");
    case qfvarFotos:
    case qfvarVideos:
    case qfvarAudios:
    case qfvarTexte:
    case qfvarSkizzen:
        return QString::number(countFiles(*node, var));
    default:
        // Measures are kept with the node under the variable's caption.
        return node->GetPropertyText(QFVarCaption(var, elem));
    }
}
