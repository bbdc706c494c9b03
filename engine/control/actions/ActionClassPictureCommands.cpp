// The action class's picture commands: the picture with its drawing burnt
// in (exported at any size, or printed), the picture of the clipboard, and
// the element clipboard.

#include "engine/control/actions/ActionClass.h"

#include "common/system/Prompt.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/view/ImageEnVect.h"
#include "platform/imageview/PictureKit.h"
#include "platform/imageview/Resampler.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

enum LockTag { tagPasteClp = 1440 };

// Draws the surface's vector objects onto target over rect: filled,
// without the selection, antialiased, with pens and texts scaled as the
// surface normalises its font sizes.
void burnDrawingInto(TImageEnVect &box, QImage &target, const QRect &rect)
{
    double textFactor = 10, penFactor = 1;
    if (box.LFontSizeNormalized) {
        textFactor = box.getNormalizedFontSize();
        penFactor = std::max(1.0, textFactor);
    }
    box.DrawVectsTo(target, rect, penFactor, true, textFactor, false, true);
}

int roundedRatio(double numerator, double denominator, int length)
{
    return std::max(1, int(std::lrint(numerator / denominator * length)));
}

// The export size for a picture of w x h: 0 x 0 is the picture's own size,
// a single 0 follows the other side; with both sides given the longer side
// of the picture decides and the other follows the aspect ratio.
QSize exportSize(int w, int h, int NewWidth, int NewHeight)
{
    if (NewWidth <= 0 && NewHeight <= 0)
        return QSize(w, h);
    if (NewWidth <= 0)
        return QSize(roundedRatio(w, h, NewHeight), NewHeight);
    if (NewHeight <= 0 || h < w)
        return QSize(NewWidth, roundedRatio(h, w, NewWidth));
    return QSize(roundedRatio(w, h, NewHeight), NewHeight);
}

const QString &picturePasteFilter()
{
    static const QString filter = QCoreApplication::translate("twActionClass",
        "JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");
    return filter;
}

// A picture on the clipboard, null without one.
QImage clipboardPicture()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasImage())
        return QImage();
    return qvariant_cast<QImage>(data->imageData());
}

} // namespace

// ---- the picture with its drawing --------------------------------------------

bool twActionClass::saveVectoredPicture(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    TImageEnVect *box = services().surface();
    if (!box || box->picture().isNull())
        return false;
    if (!overwriteFileIfExist && QFileInfo::exists(Path))
        return false;
    const QImage &own = box->picture();
    const QSize size = exportSize(own.width(), own.height(), NewWidth, NewHeight);
    // Converted once it is small: a full-size copy of a photo costs more
    // than all the scaling after it.
    QImage picture = own;
    if (size != picture.size()) {
        // Far below the picture's size, sampling to four times the size and
        // an averaging pass to twice the size come first (in one pass, so no
        // picture of four times the size is made); the B-spline over the
        // whole picture would cost much and add nothing to the look.
        const QSize coarse = size * 4;
        const QSize staged = size * 2;
        if (2 * picture.width() > 3 * coarse.width() && 2 * picture.height() > 3 * coarse.height())
            picture = imageview::fastScaledHalved(picture, staged);
        else if (picture.width() > staged.width() && picture.height() > staged.height())
            picture = picture.scaled(staged, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture = imageview::resampled(
            picture, size.width(), size.height(), imageview::TResampleFilter::rfBSpline)
                      .convertToFormat(QImage::Format_RGB32);
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    burnDrawingInto(*box, picture, QRect(QPoint(0, 0), size));
    imageview::SavePictureByExtension(picture, Path, std::clamp(JPEGQuality, 1, 100));
    return QFileInfo::exists(Path);
}

bool twActionClass::saveVectoredPictureFast(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    if (!overwriteFileIfExist && QFileInfo::exists(Path))
        return false;
    TImageEnVect *box = services().surface();
    if (!box || box->picture().isNull())
        return false;
    const QSize own = box->picture().size();
    if (NewWidth == 0 && NewHeight == 0) {
        NewWidth = own.width();
        NewHeight = own.height();
    }
    if (QSize(NewWidth, NewHeight) != own)
        return saveVectoredPicture(Path, NewWidth, NewHeight, JPEGQuality, overwriteFileIfExist);
    // At the own size nothing is resampled: the drawing goes straight onto
    // a copy of the picture.
    QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
    burnDrawingInto(*box, picture, picture.rect());
    imageview::SavePictureByExtension(picture, Path, std::clamp(JPEGQuality, 1, 100));
    return QFileInfo::exists(Path);
}

void twActionClass::Drucken2(QObject *)
{
    TImageEnVect *box = services().surface();
    if (!box || box->picture().isNull())
        return;
    // The current surface keeps its objects; a copy carries the drawing.
    QImage page = box->picture().convertToFormat(QImage::Format_RGB32);
    burnDrawingInto(*box, page, page.rect());

    QPrintPreviewDialog dialog(TGUIControlForm::instance());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter *printer) {
        QPainter painter(printer);
        const QRect area = painter.viewport();
        const QSize fitted = page.size().scaled(area.size(), Qt::KeepAspectRatio);
        painter.setViewport(QRect(area.topLeft(), fitted));
        painter.setWindow(page.rect());
        painter.drawImage(0, 0, page);
    });
    aModalDialogShown();
    prompt().execDialog(dialog);
    aModalDialogHidden();
}

// ---- the picture of the clipboard --------------------------------------------

void twActionClass::CheckClipboard()
{
    m_clipboardHoldsPicture = !clipboardPicture().isNull();
    if (const TGUIControlForm *form = TGUIControlForm::instance())
        if (QAction *item = form->menuItem(QStringLiteral("BildOeffnenByClippboardMM")))
            item->setEnabled(m_clipboardHoldsPicture);
}

void twActionClass::aEinfuegenExecute(QObject *)
{
    CheckClipboard();
    if (m_clipboardHoldsPicture)
        Paste();
}

void twActionClass::Paste()
{
    TImageEnVect *box = services().surface();
    const QImage pasted = clipboardPicture();
    if (!box || pasted.isNull())
        return;
    whileCopyPaste = true;
    const QImage before = box->picture();
    box->setPicture(pasted);
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.filter = picturePasteFilter();
    request.defaultExtension = QStringLiteral("bmp");
    QString file;
    if (twvxLoadSaveClass::ShowFileDialog(request)) {
        file = request.fileName;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".bmp");
    }
    if (!file.isEmpty() && imageview::SavePictureByExtension(pasted, file, 100))
        services().loadPicture(file);
    else
        box->setPicture(before);
    whileCopyPaste = false;
}

// ---- the element clipboard -----------------------------------------------------

void twActionClass::CopyClp()
{
    whileCopyPaste = true;
    if (twControlObjectX *control = getControlObject())
        control->CopyClp();
    whileCopyPaste = false;
}

void twActionClass::CutClp()
{
    whileCopyPaste = true;
    if (twControlObjectX *control = getControlObject())
        control->CutClp();
    whileCopyPaste = false;
}

void twActionClass::PasteClp()
{
    whileCopyPaste = true;
    services().setUpdateEnabled(false, tagPasteClp);
    if (twControlObjectX *control = getControlObject())
        control->PasteClp();
    services().setUpdateEnabled(true, tagPasteClp);
    services().repaint();
    whileCopyPaste = false;
}
