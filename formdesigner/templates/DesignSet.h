#pragma once

// The design set: every layout of the designer as one text, "Designs.txt"
// in the designer's data folder (copied from the program folder when it is
// missing) and the text property "QFDesign" of the project. Lines 1 to 21
// hold the set's name, the date and time of writing and the headline and
// text fonts; then one block per grid follows.

#include "formdesigner/cells/CellFont.h"
#include "project/tree/StructureDef.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

class QWidget;
class twGridControl;

// The project side of the design set, implemented by the designer's adapter
// of the picture-structure data access.
class MDesignStore
{
public:
    virtual ~MDesignStore() = default;
    // Whether the project has its node "QF-Definitionssatz".
    virtual bool hasDefinitionsNode() = 0;
    // Its text property "QFDesign"; empty when there is none.
    virtual QString designText() = 0;
    virtual void setDesignText(const QString &text) = 0;
    // Writes the project structure to the database.
    virtual void saveProject() = 0;
    // Adds a user type to the definitions of that element kind; false when
    // it could not be added.
    virtual bool AppendUserType(ProjectStructureElemType kind, const QString &name) = 0;
};

// The grids the design set is read into, implemented by the template
// manager.
class MDesignGrids
{
public:
    virtual ~MDesignGrids() = default;
    virtual QList<twGridControl *> grids() = 0;
    virtual twGridControl *activeGrid() = 0;
    // Shows the grid of that main and element type, appending a new one when
    // there is none.
    virtual void setGridVisibleByType(QWidget *panel, const QString &mainType, const QString &elemType) = 0;
};

class twQFDesignSet
{
public:
    twQFDesignSet(
        MDesignGrids &grids, MDesignStore *store, const QString &dataFolder, const QString &programFolder);

    QString lName;
    QDate lDate;
    QTime lTime;
    MQFFont lHeadlineFont;
    MQFFont lTextFont;
    bool SkipTypeTestOnSingleLayoutImport = true;

    QString localFile() const;
    QString factoryFile() const;

    // All grids for a negative index, else only that grid.
    QStringList designText(int gridIndex) const;
    void SaveDesigns(const QString &fileName, int gridIndex);
    void SaveFonts(QStringList &lines) const;
    static void saveFont(const MQFFont &font, QStringList &lines);
    // Lines 4 to 21; a size or colour that is no integer throws
    // EConvertError.
    void loadFonts(const QStringList &lines);
    bool DesignsAreSameLooking(const QString &text);
    static bool DesignsAreSameLooking(const QString &text1, const QString &text2);
    void LoadDesigns();
    void LoadDesign(twGridControl &grid, const QString &path, bool skipTypeTest, bool skipLevelTest);
    bool LoadDesign(twGridControl &grid, QStringList block, bool skipTypeTest, bool skipLevelTest);
    // LoadDesign's cells and fonts without the layout, for a grid that is
    // never shown.
    bool applyDesign(twGridControl &grid, QStringList block, bool skipTypeTest, bool skipLevelTest);
    void LoadDesigns(QWidget *panel, const QString &fileName, bool createMissingTypes);
    static QString convertStandardType(const QString &text);
    void manageDesigns() { }

    // The blocks of a design-set text, from line 22 on.
    static QList<QStringList> splitBlocks(const QStringList &lines);
    // A design-set file: Windows-1252 (or UTF-8 with its mark, written for a
    // text that Windows-1252 cannot hold), CR LF.
    static QStringList readLines(const QString &fileName);
    static QString readText(const QString &fileName);
    static void writeText(const QString &fileName, const QString &text);
    static QStringList splitLines(const QString &text);
    static QString joinLines(const QStringList &lines);

private:
    // Copies the factory file when the local one is missing; whether the
    // local one exists then.
    bool ensureLocalFile() const;
    void takeHeader(const QStringList &lines);
    static void blockTypes(const QStringList &block, QString &mainType, QString &elemType);

    MDesignGrids &lGrids;
    MDesignStore *lStore;
    QString lDataFolder;
    QString lProgramFolder;
};
