#pragma once

// The picture import window. Embedded into one of the main window's two
// pages: in import mode it lists the pictures of a source folder and imports
// the chosen ones into the open project; in project mode it lists the
// thumbnails of the project's pictures. Either way it rotates, deletes and
// previews the selected pictures.

#include "project/db/DBRecords.h"

#include <QWidget>

#include <memory>

class MThumbnailGrid;
class QLabel;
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

    // Checks the files in and files them under the date node; answers how
    // many pictures the project gained.
    int importPictures(const QStringList &FL);
    // The import button: imports the selected pictures and tells how many.
    void FotosimportierenClicked();
    // Turns the selected pictures 90 degrees (left or right).
    void RotateSelected(bool left);

    MThumbnailGrid *view() const { return iemview; }
    // The text of the information memo.
    QString memoText() const;
    int threads = 0; // worker threads of the check-in; 0: as many as the machine has

    static constexpr int Faded = 64;
    static constexpr int Opaque = 255;

private:
    void reloadFilesInDB();
    void updateButtons();
    void ShowSourceText();

    TProjektBildstrukturFormDataAquisition *m_access;
    MThumbnailGrid *iemview;
    QLabel *keineDateienvorhandenP;
    QPlainTextEdit *TagpeekMemo;
    QToolButton *FotosimportierenSB;
    QToolButton *linksDrehenSB;
    QToolButton *rechtsDrehenSB;
    QToolButton *PreviewPictureSB;
    QToolButton *BildloeschenSB;
    QWidget *BilddatenerfassenParentPanel;

    MFileHeaderList FilesinDB;
    MFileHeaderList ThumbFileHeaders;
    std::unique_ptr<QTemporaryDir> m_thumbFolder;
    QString lastActivePath;
    bool m_projectMode = false;
};
