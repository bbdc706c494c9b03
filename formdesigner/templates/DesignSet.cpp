#include "formdesigner/templates/DesignSet.h"

#include "common/files/AtomicFile.h"
#include "common/system/Prompt.h"
#include "common/xml/Escaping.h"
#include "formdesigner/grid/GridControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {
const QString DesignsFile = QStringLiteral("Designs.txt");
constexpr int HeaderLines = 21;

QString tr(const char *text)
{
    return QCoreApplication::translate("twQFVorlage", text);
}

int strictInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(tr("'%1' ist kein gültiger ganzzahliger Wert.").arg(text));
    return value;
}

void readFont(const QStringList &lines, int first, MQFFont &font)
{
    const auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    if (first >= lines.size())
        return;
    font.Name = line(first);
    font.Size = strictInt(line(first + 1));
    const auto style = [&](int i, const char *name, bool &flag) {
        if (line(i) == QLatin1String(name) + QStringLiteral(" = 1"))
            flag = true;
    };
    style(first + 2, "fsBold", font.Bold);
    style(first + 3, "fsItalic", font.Italic);
    style(first + 4, "fsUnderline", font.Underline);
    style(first + 5, "fsStrikeOut", font.StrikeOut);
    const int red = strictInt(line(first + 6)) & 0xFF;
    const int green = strictInt(line(first + 7)) & 0xFF;
    const int blue = strictInt(line(first + 8)) & 0xFF;
    font.Color = TColor(red + 256 * green + 65536 * blue);
}
} // namespace

twQFDesignSet::twQFDesignSet(
    MDesignGrids &grids, MDesignStore *store, const QString &dataFolder, const QString &programFolder)
    : lName(tr("Standard")), lGrids(grids), lStore(store), lDataFolder(dataFolder),
      lProgramFolder(programFolder)
{
    lHeadlineFont.Bold = true;
    lHeadlineFont.Size = 10;
}

QString twQFDesignSet::localFile() const
{
    return QDir(lDataFolder).filePath(DesignsFile);
}

QString twQFDesignSet::factoryFile() const
{
    return QDir(lProgramFolder).filePath(DesignsFile);
}

bool twQFDesignSet::ensureLocalFile() const
{
    if (QFileInfo::exists(localFile()))
        return true;
    if (!QFileInfo::exists(factoryFile()))
        return false;
    QDir().mkpath(lDataFolder);
    return QFile::copy(factoryFile(), localFile());
}

QStringList twQFDesignSet::splitLines(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normal.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString twQFDesignSet::joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString twQFDesignSet::readText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // After the mark, a U+FEFF is part of the text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes.mid(3));
    }
    return Windows1252ToString(bytes);
}

QStringList twQFDesignSet::readLines(const QString &fileName)
{
    return splitLines(readText(fileName));
}

void twQFDesignSet::writeText(const QString &fileName, const QString &text)
{
    // A text that Windows-1252 cannot hold goes as UTF-8 with its mark,
    // which the reader takes too; otherwise a name would come back with "?".
    QByteArray bytes = StringToWindows1252(text);
    if (Windows1252ToString(bytes) != text)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    if (!WriteFileAtomically(fileName, bytes))
        throw EConvertError(tr("Die Datei %1 kann nicht geschrieben werden.").arg(fileName));
}

void twQFDesignSet::saveFont(const MQFFont &font, QStringList &lines)
{
    const auto flag = [](const char *name, bool on) {
        return QLatin1String(name) + (on ? QStringLiteral(" = 1") : QStringLiteral(" = 0"));
    };
    lines << font.Name << QString::number(font.Size) << flag("fsBold", font.Bold)
          << flag("fsItalic", font.Italic) << flag("fsUnderline", font.Underline)
          << flag("fsStrikeOut", font.StrikeOut) << QString::number(font.Color & 0xFF)
          << QString::number((font.Color >> 8) & 0xFF) << QString::number((font.Color >> 16) & 0xFF);
}

void twQFDesignSet::SaveFonts(QStringList &lines) const
{
    saveFont(lHeadlineFont, lines);
    saveFont(lTextFont, lines);
}

void twQFDesignSet::loadFonts(const QStringList &lines)
{
    MQFFont headline = lHeadlineFont;
    MQFFont text = lTextFont;
    readFont(lines, 3, headline);
    readFont(lines, 12, text);
    lHeadlineFont = headline;
    lTextFont = text;
}

QStringList twQFDesignSet::designText(int gridIndex) const
{
    const QList<twGridControl *> grids = lGrids.grids();
    QStringList lines;
    lines << lName << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)
          << QLocale().toString(QTime::currentTime(), QLocale::LongFormat);
    SaveFonts(lines);
    for (int i = 0; i < grids.size(); ++i)
        if (gridIndex < 0 || gridIndex == i)
            lines.append(grids.at(i)->toString());
    return lines;
}

void twQFDesignSet::SaveDesigns(const QString &fileName, int gridIndex)
{
    if (gridIndex >= lGrids.grids().size())
        return;
    const QString text = joinLines(designText(gridIndex));
    if (!fileName.isEmpty()) {
        writeText(fileName, text);
        return;
    }
    if (!DesignsAreSameLooking(text)) {
        QDir().mkpath(lDataFolder);
        writeText(localFile(), text);
    }
    if (lStore && lStore->hasDefinitionsNode()) {
        lStore->setDesignText(text);
        lStore->saveProject();
    }
}

bool twQFDesignSet::DesignsAreSameLooking(const QString &text1, const QString &text2)
{
    const QStringList a = splitLines(text1);
    const QStringList b = splitLines(text2);
    if (a.size() != b.size())
        return false;
    for (int i = 3; i < a.size(); ++i)
        if (a.at(i).compare(b.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool twQFDesignSet::DesignsAreSameLooking(const QString &text)
{
    if (!ensureLocalFile())
        return false;
    return DesignsAreSameLooking(text, readText(localFile()));
}

void twQFDesignSet::takeHeader(const QStringList &lines)
{
    // Fonts first: a damaged font line stops the read before anything changes.
    loadFonts(lines);
    if (!lines.isEmpty())
        lName = lines.at(0);
    lDate = lines.size() > 1 ? QLocale().toDate(lines.at(1), QLocale::ShortFormat) : QDate();
    lTime = lines.size() > 2 ? QLocale().toTime(lines.at(2), QLocale::LongFormat) : QTime();
}

QList<QStringList> twQFDesignSet::splitBlocks(const QStringList &lines)
{
    QList<QStringList> blocks;
    QStringList current;
    bool inBlock = false;
    for (int i = HeaderLines; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line == u"QFDT_Project" || line == u"QFDT_Building") {
            if (inBlock && current.size() >= 3)
                blocks.append(current);
            current = {line};
            inBlock = true;
        } else if (inBlock) {
            current.append(line);
        }
    }
    if (inBlock && current.size() >= 3)
        blocks.append(current);
    return blocks;
}

void twQFDesignSet::blockTypes(const QStringList &block, QString &mainType, QString &elemType)
{
    mainType = MStructureDef::Typename2String(block.at(1));
    elemType = block.at(2);
    if (elemType == u"<Default>" || elemType == u"Standard")
        elemType = twGridControl::standardTypeText();
}

QString twQFDesignSet::convertStandardType(const QString &text)
{
    QString result = text;
    result.remove(QStringLiteral("< "));
    result.remove(QStringLiteral(" >"));
    return result;
}

bool twQFDesignSet::LoadDesign(twGridControl &grid, QStringList block, bool skipTypeTest, bool skipLevelTest)
{
    if (!applyDesign(grid, std::move(block), skipTypeTest, skipLevelTest))
        return false;
    grid.updateGrid(false);
    grid.setCellsEnabled(true);
    return true;
}

bool twQFDesignSet::applyDesign(twGridControl &grid, QStringList block, bool skipTypeTest, bool skipLevelTest)
{
    if (block.size() < 3)
        return false;
    QString mainType, elemType;
    blockTypes(block, mainType, elemType);
    if (!skipTypeTest && elemType != grid.lStructureElemType)
        return false;
    if (!skipLevelTest && mainType != grid.lStructureElemMainType)
        return false;
    block[2] = skipTypeTest ? grid.lStructureElemType : elemType;
    block[1] = skipLevelTest ? grid.lStructureElemMainType : mainType;
    grid.fromString(block);
    grid.setHeadlineFont(lHeadlineFont);
    grid.setElementFont(lTextFont);
    return true;
}

void twQFDesignSet::LoadDesign(
    twGridControl &grid, const QString &path, bool skipTypeTest, bool skipLevelTest)
{
    QString file = path;
    if (file.isEmpty()) {
        if (!ensureLocalFile())
            return;
        file = localFile();
    }
    const QStringList lines = readLines(file);
    if (lines.size() <= HeaderLines)
        return;
    for (const QStringList &block : splitBlocks(lines))
        LoadDesign(grid, block, skipTypeTest, skipLevelTest);
}

void twQFDesignSet::LoadDesigns()
{
    manageDesigns();
    if (!ensureLocalFile())
        return;
    QString text = readText(localFile());
    if (text.isEmpty())
        return;
    takeHeader(splitLines(text));
    if (lStore && lStore->hasDefinitionsNode()) {
        const QString projectText = lStore->designText();
        if (!projectText.isEmpty() && !DesignsAreSameLooking(projectText, text)
            && prompt().confirm(
                tr("Die Definitionssätze des Projektes sind neuer. Sollen die Definitionssätze aus "
                   "dem Projekt als neuer Standard übernommen werden?"))) {
            writeText(localFile(), projectText);
            // The grids take the project's layouts, not the old local ones.
            text = projectText;
            takeHeader(splitLines(text));
        }
    }
    const QList<QStringList> blocks = splitBlocks(splitLines(text));
    for (twGridControl *grid : lGrids.grids())
        for (const QStringList &block : blocks)
            LoadDesign(*grid, block, false, false);
}

void twQFDesignSet::LoadDesigns(QWidget *panel, const QString &fileName, bool createMissingTypes)
{
    QString file = fileName;
    if (file.isEmpty()) {
        if (!ensureLocalFile())
            return;
        file = localFile();
    }
    const QStringList lines = readLines(file);
    if (!lines.isEmpty())
        takeHeader(lines);
    const QList<QStringList> blocks = splitBlocks(lines);
    QStringList added;
    bool anyTaken = false;
    for (int b = 0; b < blocks.size(); ++b) {
        const QStringList &block = blocks.at(b);
        QString mainType, elemType;
        blockTypes(block, mainType, elemType);
        twGridControl *active = lGrids.activeGrid();
        if (!anyTaken && b == blocks.size() - 1 && SkipTypeTestOnSingleLayoutImport && active) {
            LoadDesign(*active, block, true, true);
            active->selectCell(0, 0);
            anyTaken = true;
            continue;
        }
        bool taken = false;
        for (twGridControl *grid : lGrids.grids()) {
            if (LoadDesign(*grid, block, false, false)) {
                grid->selectCell(0, 0);
                taken = true;
                break;
            }
        }
        if (!taken && createMissingTypes && lStore) {
            const ProjectStructureElemType kind
                = MStructureDef::Typename2ProjectStructureElemType(MStructureDef::String2Typename(mainType));
            if (kind != ProjectStructureElemType::unknown && lStore->AppendUserType(kind, elemType)) {
                added.append(mainType + QStringLiteral(" - ") + elemType);
                lGrids.setGridVisibleByType(panel, mainType, elemType);
                const QList<twGridControl *> grids = lGrids.grids();
                if (!grids.isEmpty() && LoadDesign(*grids.last(), block, false, false)) {
                    grids.last()->selectCell(0, 0);
                    taken = true;
                }
            }
        }
        anyTaken = anyTaken || taken;
    }
    if (!added.isEmpty())
        prompt().inform(
            tr("Die folgenden Strukturtypen wurden automatisch hinzugefügt:") + u'\n' + added.join(u'\n'));
}
