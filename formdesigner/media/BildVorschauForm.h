#pragma once

// The photo form of a media cell: opens, pastes or takes a picture, turns,
// mirrors, zooms and exports it, and gives it a name. It works on a copy in
// the temporary folder; a taken, changed picture is written as JPEG.

#include "formdesigner/media/MultimediaFile.h"

#include <QDialog>
#include <QImage>

class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;

class TBildVorschauForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBildVorschauForm(QWidget *parent = nullptr);

    // True when the user took the result; the caller then copies
    // MultimediaFile.
    bool Execute(const MMultimediaFile &record);

    MMultimediaFile MultimediaFile;
    bool NewFile = false;
    bool Changed = false;
    // The view's pixels differ from the loaded file (pasted, rotated,
    // mirrored); only then is the picture encoded anew.
    bool PixelsEdited = false;
    bool Abbruch = true;

    const QImage &picture() const { return picture_; }
    double zoom() const { return zoom_; }

    void LoadPictureFile(const QString &path);
    void SavePictureAsJpeg(bool force);
    bool UpdateCameraButtons();
    void FitPicture();

    void NewSBClick();
    void OpenSBClick();
    void SaveSBClick();
    void CutToCBClick();
    void SetClipClick();
    void PasteFromCBClick();
    void rotLeftClick();
    void rotRightClick();
    void mirrHorClick();
    void mirrVertClick();
    void BigMMClick();
    void SmallMMClick();
    void OrgMMClick();
    void VollbildClick();
    void OkBtnClick();
    void AbbruchBtnClick();
    void ZeitstempelSBClick();
    void RecordSBClick();
    void DropFiles(const QStringList &files);
    // The form's keys; true when handled.
    bool HotKey(int key, Qt::KeyboardModifiers modifiers);

    // The export's default extension for a file type (1 to 8).
    static QString ExportExtension(int type);

    QLineEdit *SymNameEdit = nullptr;
    QLineEdit *ZeitstempelE = nullptr;
    QWidget *TopPanel = nullptr;
    QToolButton *RecordSB = nullptr;
    QAction *RecordMenu = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void showPicture();
    void setPicture(const QImage &image);
    void clearView();

    QImage picture_;
    double zoom_ = 100.0;
    bool fitted_ = true;
    QScrollArea *scroll_ = nullptr;
    QLabel *view_ = nullptr;
    QWidget *timeRow_ = nullptr;
};
