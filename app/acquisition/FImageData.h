#pragma once

// The picture import window. Embedded into one of the main window's two
// pages: in import mode it lists the pictures of a source folder and imports
// the chosen ones into the open project; in project mode it lists the
// thumbnails of the project's pictures. Either way it rotates, deletes and
// previews the selected pictures.

#include "project/db/DBRecords.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class MThumbnailGrid;
class PluginInfo;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTemporaryDir;
class QToolButton;
class TProjektBildstrukturFormDataAquisition;

class TFImageData : public QWidget
{
    Q_OBJECT
public:
    // The data access defaults to the program's global one.
    explicit TFImageData(QWidget *parent = nullptr, TProjektBildstrukturFormDataAquisition *access = nullptr);
    ~TFImageData() override;

    void Init(QWidget *ParentP, bool showFilesInProject);
    bool isProjectMode() const { return m_projectMode; }

    // The folder that import mode lists (taken from the settings' source
    // while none is set).
    void setActivePath(const QString &path) { lastActivePath = path; }
    void RefreshList();

    // The folder sources, in the order of their buttons.
    enum class Source { Camera, Card, HDD, USB, Folder };
    static constexpr int SourceCount = 5;
    // Presses the source's button alone; a source without folder asks for
    // one first and goes up again when none is chosen.
    void SelectSource(Source source);
    // Right click: the folder is asked for even when one is set.
    void ChooseSourceFolder(Source source);
    // The source whose button is down (never in project mode); -1 for none.
    int sourceDown() const;
    // The first source with a folder: camera, card, free folder, USB, hard disk.
    void SelectDefaultSource();
    QToolButton *sourceButton(Source source) const { return m_sources.at(static_cast<int>(source)); }

    // Shows the progress window with the message at that fraction.
    static void ProceedEvent(const QString &Mesg, double Value);
    // Checks the files in and files them under the date node; answers how
    // many pictures this import stored.
    int importPictures(const QStringList &FL);
    // The import button: imports the selected pictures and tells how many.
    void FotosimportierenClicked();
    // Shows the selected pictures in the preview window, starting at the one
    // clicked last; in project mode the updated thumbnails are shown after.
    void PreviewSelected();
    // Turns the selected pictures 90 degrees (left or right).
    void RotateSelected(bool left);
    // The delete button: after the question, deletes the selected source
    // files (import mode) or the selected pictures from the project.
    void BildloeschenClicked();
    // Runs the import plug-in, waits for it and imports the pictures it
    // reports as created; false when there is no description or the run
    // failed (nothing is imported then).
    bool RunImportPlugin(PluginInfo *info);
    // The PDF (pdf set) or scan button: every folder source goes up, the
    // plug-in runs, and the list is refreshed.
    void PluginImportClicked(bool pdf);
    // Thumbnail size of the three size buttons: 80, 104 or 128.
    void setThumbSize(int size);

    // The glyph of each folder source, the second of its pair when its
    // folder is set: camera 0/1, card 2/3, hard disk 4/5, USB 6/7, folder 8/9.
    void UpdateSourceGlyphs();
    int sourceGlyph(Source source) const;
    // The thumbnail popup menu; its entries take their buttons' state when
    // it opens.
    QMenu *popupMenu() const { return thePopupMenu; }

    // The information memo: the source text, or for the item (-1: the
    // selection) its name, size, pixel size and camera.
    void ShowSourceText(const QString &text = QString());
    void ShowSelectionInfo(int index);

    MThumbnailGrid *view() const { return iemview; }
    // The text of the information memo.
    QString memoText() const;
    int threads = 0; // worker threads of the check-in; 0: as many as the machine has
    // The main window's end of the import page.
    std::function<void()> OnImportClosed;

    static constexpr int Faded = 64;
    static constexpr int Opaque = 255;

private:
    // Reads FilesinDB afresh; on a database fault the list is empty and the
    // fault waits in m_dbFault for the caller's one message.
    bool reloadFilesInDB();
    // Shows the waiting database fault (if any) once, under heading.
    void reportDBFault(const QString &heading);
    // The view or the empty panel, the counts and the buttons after a refresh.
    void finishRefresh();
    void updateButtons();
    void buildLeftPanel(QWidget *panel);
    QString sourceFolder(int source) const;
    QString sourceHint(int source) const;
    void UpdateSourceHints();
    void enablePluginSources();
    void buildPopupMenu();
    void sortFiles(QStringList &files) const;
    qint64 sizeOf(int index) const;

    TProjektBildstrukturFormDataAquisition *m_access;
    MThumbnailGrid *iemview;
    QLabel *keineDateienvorhandenP;
    QPlainTextEdit *TagpeekMemo;
    QToolButton *FotosimportierenSB;
    QToolButton *linksDrehenSB;
    QToolButton *rechtsDrehenSB;
    QToolButton *PreviewPictureSB;
    QToolButton *BildloeschenSB;
    QToolButton *SelectAllSB;
    QToolButton *SingleSelectSB;
    QToolButton *MultiSelectSB;
    QToolButton *SelectNoneSB;
    QToolButton *BildimportschliessenSB;
    std::array<QToolButton *, SourceCount> m_sources {};
    std::array<int, SourceCount> m_glyphs {};
    QToolButton *RBPDF = nullptr;
    QToolButton *RBScan = nullptr;
    std::array<QToolButton *, 3> m_sizes {}; // SFKlein, SFMittel, SFGross
    QWidget *BilddatenerfassenParentPanel;
    QWidget *SortPanel;
    std::array<QToolButton *, 3> m_sorts {}; // SBSortDatum, SBSortName, SBSortOhne
    QMenu *thePopupMenu;

    MFileHeaderList FilesinDB;
    MFileHeaderList ThumbFileHeaders;
    std::unique_ptr<QTemporaryDir> m_thumbFolder;
    QString m_dbFault;
    QString lastActivePath;
    QSet<QString> m_unreachable; // listed pictures whose names cannot be read
    bool doGetActivePath = true;
    bool showImageSelectionAllowed = true;
    int lastSelectedIDX = -1;
    int allImages = 0;
    qint64 allSize = 0;
    bool m_projectMode = false;
};
