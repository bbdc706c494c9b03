#include "formdesigner/media/FNotizen.h"

#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "formdesigner/media/InkOverlay.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

QIcon ColourGlyph(const QColor &colour)
{
    QPixmap glyph(18, 18);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    painter.drawRect(1, 1, 15, 15);
    return QIcon(glyph);
}

QIcon WidthGlyph(int px)
{
    QPixmap glyph(18, 18);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, px, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(3, 14, 15, 4);
    return QIcon(glyph);
}

const int EraserWidths[3] = {100, 250, 500};

} // namespace

TFNotizen::TFNotizen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNotizen"));
    setWindowTitle(tr("Notizen"));
    setMinimumSize(600, 508);
    buildControls();
}

void TFNotizen::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    auto tool = [this, tools](const QIcon &icon, const QString &hint) {
        auto *b = new QToolButton(this);
        b->setIcon(icon);
        b->setIconSize(QSize(20, 20));
        b->setToolTip(hint);
        tools->addWidget(b);
        return b;
    };
    NewPageSB = tool(style()->standardIcon(QStyle::SP_FileIcon), tr("neue Seite"));
    PreviousPageSB = tool(style()->standardIcon(QStyle::SP_ArrowLeft), tr("vorherige Seite"));
    NextPageSB = tool(style()->standardIcon(QStyle::SP_ArrowRight), tr("nächste Seite"));
    RemovePageSB = tool(style()->standardIcon(QStyle::SP_TrashIcon), tr("Seite entfernen"));
    PrintSB = tool(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("aktuelle Seite drucken"));
    tools->addSpacing(10);
    const char *widths[3]
        = {QT_TR_NOOP("dünner Stift"), QT_TR_NOOP("mittlerer Stift"), QT_TR_NOOP("dicker Stift")};
    for (int i = 0; i < 3; ++i) {
        QToolButton *b = tool(WidthGlyph(1 + 3 * i), tr(widths[i]));
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, i] { WidthClick(i); });
        WidthSB.append(b);
    }
    const char *erasers[4]
        = {QT_TR_NOOP("Löschen - kleiner Bereich"), QT_TR_NOOP("Löschen - mittelgroßer Bereich"),
            QT_TR_NOOP("Löschen - großer Bereich"), QT_TR_NOOP("Löschen - Objekte")};
    for (int i = 0; i < 4; ++i) {
        QToolButton *b = tool(
            style()->standardIcon(i == 3 ? QStyle::SP_DialogDiscardButton : QStyle::SP_DialogResetButton),
            tr(erasers[i]));
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, i] { EraserClick(i); });
        EraserSB.append(b);
    }
    tools->addSpacing(10);
    for (int i = 0; i < 8; ++i) {
        QToolButton *b = tool(QIcon(), tr("Stiftfarbe %1").arg(i + 1));
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, i] { ColourClick(i); });
        ColourSB.append(b);
    }
    tools->addStretch();
    layout->addLayout(tools);

    auto *nameRow = new QHBoxLayout;
    auto *label = new QLabel(tr("Bezeichner"), this);
    NameEdit = new QLineEdit(this);
    NameEdit->setToolTip(tr("Name für das Symbol"));
    nameRow->addWidget(label);
    nameRow->addWidget(NameEdit, 1);
    layout->addLayout(nameRow);

    overlay_ = new twInkOverlay(this);
    connect(overlay_, &twInkOverlay::backgroundClicked, this, [this] { BackgroundClick(); });
    layout->addWidget(overlay_, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *ok = new QPushButton(tr("Übernehmen"), this);
    ok->setToolTip(tr("Fenster schließen und Bild übernehmen"));
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setToolTip(tr("Fenster schließen"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(NewPageSB, &QToolButton::clicked, this, [this] { NewPageClick(); });
    connect(NextPageSB, &QToolButton::clicked, this, [this] { NextPageClick(); });
    connect(PreviousPageSB, &QToolButton::clicked, this, [this] { PreviousPageClick(); });
    connect(RemovePageSB, &QToolButton::clicked, this, [this] { RemovePageClick(); });
    connect(PrintSB, &QToolButton::clicked, this, [this] { PrintClick(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 540);
}

void TFNotizen::prepare()
{
    const QString background
        = QDir(GetProgramFolder()).absoluteFilePath(QStringLiteral("../data/images/note.bmp"));
    overlay_->background = QFileInfo::exists(background) ? QImage(background) : QImage();
    QPalette pal = overlay_->palette();
    pal.setColor(QPalette::Base,
        overlay_->background.isNull()
            ? QColor(Qt::white)
            : overlay_->background.pixelColor(0, overlay_->background.height() - 1));
    overlay_->setPalette(pal);
    try {
        pens_ = LoadNotePens(NotePensFile());
    } catch (const std::exception &e) {
        pens_ = DefaultNotePens();
        prompt().error(QString::fromLocal8Bit(e.what()), QString(), this);
    }
    for (int i = 0; i < 8; ++i)
        ColourSB[i]->setIcon(ColourGlyph(pens_[size_t(i)].colour));
    ColourClick(0);
}

bool TFNotizen::Execute(const MMultimediaFile &FN)
{
    prepare();
    ActiveFilename = FN;
    MakeTemporaryMultimediaFile(ActiveFilename, QStringLiteral("Skizzen"), QStringLiteral(".ink"));
    NameEdit->setText(ActiveFilename.Caption);
    doc_.load(ActiveFilename.Filename);
    showPage(0);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (prompt().execDialog(*this) != QDialog::Accepted)
        return false;
    storePage();
    doc_.save(canvasSize());
    ActiveFilename.Caption = NameEdit->text();
    return true;
}

QString TFNotizen::GetImageFilename(const MMultimediaFile &FN, int nr)
{
    return ::GetImageFilename(FN.Filename, nr);
}

QString TFNotizen::GetImageFile(const MMultimediaFile &FN)
{
    return ::GetImageFile(FN.Filename);
}

QSize TFNotizen::canvasSize() const
{
    return overlay_->size();
}

void TFNotizen::storePage()
{
    if (doc_.isForeign(doc_.activePage))
        return; // shown from its picture; its bytes stay as they are
    doc_.storePage(doc_.activePage, overlay_->strokes, canvasSize());
}

void TFNotizen::showPage(int index)
{
    doc_.activePage = index;
    overlay_->clearStrokes();
    overlay_->pagePicture = QImage();
    const bool foreign = doc_.isForeign(index);
    if (foreign)
        overlay_->pagePicture = QImage(::GetImageFilename(doc_.filename, index));
    else if (index < doc_.pageCount())
        overlay_->strokes = DecodeInk(doc_.ink[index]).value_or(MInkPage());
    overlay_->readOnly = foreign;
    for (QToolButton *b : ColourSB + EraserSB + WidthSB)
        b->setEnabled(!foreign);
    overlay_->update();
    updateCaption();
}

void TFNotizen::updateCaption()
{
    setWindowTitle(doc_.caption());
    NextPageSB->setEnabled(doc_.canGoNext());
    PreviousPageSB->setEnabled(doc_.canGoPrevious());
}

void TFNotizen::NewPageClick()
{
    storePage();
    showPage(doc_.pageCount());
}

void TFNotizen::NextPageClick()
{
    if (!doc_.canGoNext())
        return;
    storePage();
    showPage(doc_.activePage + 1);
}

void TFNotizen::PreviousPageClick()
{
    if (!doc_.canGoPrevious())
        return;
    storePage();
    showPage(doc_.activePage - 1);
}

void TFNotizen::RemovePageClick()
{
    overlay_->clearStrokes();
    doc_.removePage(doc_.activePage);
    showPage(doc_.activePage);
}

namespace {
TFNotizen::PrintRunner &printRunner()
{
    static TFNotizen::PrintRunner runner;
    return runner;
}

void PrintWithDialog(QWidget *owner, const TFNotizen::PaintPage &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    paint(painter, printer.pageLayout().paintRectPixels(printer.resolution()), printer.resolution());
}
} // namespace

void TFNotizen::setPrintRunner(PrintRunner runner)
{
    printRunner() = std::move(runner);
}

void TFNotizen::PrintClick()
{
    const PaintPage paint = [this](QPainter &painter, const QRect &page, int resolution) {
        PaintPrintedPage(painter, page, resolution);
    };
    if (printRunner())
        printRunner()(this, paint);
    else
        PrintWithDialog(this, paint);
}

void TFNotizen::PaintPrintedPage(QPainter &painter, const QRect &page, int resolution) const
{
    if (!overlay_->pagePicture.isNull()) {
        QSize size = overlay_->pagePicture.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QRect(QPoint((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size),
            overlay_->pagePicture);
        return;
    }
    const QRectF box = InkBounds(overlay_->strokes).adjusted(-50, -50, 50, 50);
    if (overlay_->strokes.isEmpty() || box.isEmpty())
        return;
    const double toPixels = resolution / InkUnitsPerInch;
    const double fit
        = std::min(page.width() / (box.width() * toPixels), page.height() / (box.height() * toPixels));
    const double scale = fit * toPixels; // ink units to printer pixels
    painter.setRenderHint(QPainter::Antialiasing);
    for (const MInkStroke &stroke : overlay_->strokes) {
        painter.setPen(
            QPen(stroke.colour, qMax(1.0, stroke.width * scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF px;
        for (const QPointF &p : stroke.points)
            px.append((p - box.topLeft()) * scale);
        if (px.size() == 1)
            painter.drawPoint(px.first());
        else
            painter.drawPolyline(px);
    }
}

void TFNotizen::ColourClick(int index)
{
    colourIndex_ = index;
    for (int i = 0; i < ColourSB.size(); ++i)
        ColourSB[i]->setChecked(i == index);
    overlay_->colour = pens_[size_t(index)].colour;
    WidthClick(lastWidthButton_);
}

void TFNotizen::WidthClick(int index)
{
    lastWidthButton_ = index;
    for (int i = 0; i < WidthSB.size(); ++i)
        WidthSB[i]->setChecked(i == index);
    for (QToolButton *b : EraserSB)
        b->setChecked(false);
    overlay_->penWidth = DrawingWidth(pens_[size_t(index)]);
    overlay_->mode = twInkOverlay::Mode::Ink;
}

void TFNotizen::EraserClick(int index)
{
    for (int i = 0; i < EraserSB.size(); ++i)
        EraserSB[i]->setChecked(i == index);
    for (QToolButton *b : WidthSB)
        b->setChecked(false);
    for (QToolButton *b : ColourSB)
        b->setChecked(false);
    if (index == 3) {
        overlay_->mode = twInkOverlay::Mode::EraseStrokes;
    } else {
        overlay_->mode = twInkOverlay::Mode::ErasePoints;
        overlay_->eraserWidth = EraserWidths[index];
    }
}

void TFNotizen::BackgroundClick()
{
    if (NameEdit->text().isEmpty())
        NameEdit->setText(CurrentDateTimeText());
}

void TFNotizen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ColourClick(0);
}

void TFNotizen::mousePressEvent(QMouseEvent *event)
{
    BackgroundClick();
    QDialog::mousePressEvent(event);
}
