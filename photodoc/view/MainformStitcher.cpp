#include "photodoc/view/MainformStitcher.h"

#include "photodoc/view/LayerMouseEdit.h"

#include "engine/view/ImageEnVect.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/LayerView.h"
#include "photodoc/view/PageViewController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace photodoc {

namespace {

TMainformStitcher *g_instance = nullptr;

constexpr char kGlyphIndex[] = "glyphIndex";

template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *button = named<QToolButton>(parent, name);
    button->setText(text);
    button->setToolTip(hint);
    button->setMinimumSize(30, 30);
    button->setProperty(kGlyphIndex, -1);
    return button;
}

QLabel *pictureLabel(QWidget *parent, const char *name)
{
    auto *label = named<QLabel>(parent, name);
    label->setFixedSize(24, 24);
    label->setProperty(kGlyphIndex, -1);
    return label;
}

QSlider *trackBar(QWidget *parent, const char *name, int minimum, int maximum, int position)
{
    auto *slider = named<QSlider>(parent, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    return slider;
}

TPageViewController *controller()
{
    return GetFrontendClass()->controller();
}

} // namespace

TMainformStitcher *TMainformStitcher::instance()
{
    return g_instance;
}

int TMainformStitcher::glyphIndex(const QObject *control)
{
    return control ? control->property(kGlyphIndex).toInt() : -1;
}

void TMainformStitcher::setGlyph(QToolButton *button, const TGlyphList &list, int index)
{
    button->setIcon(QIcon(list.glyph(index)));
    button->setIconSize(QSize(24, 24));
    button->setProperty(kGlyphIndex, index);
}

void TMainformStitcher::setPicture(QLabel *label, const TGlyphList &list, int index)
{
    label->setPixmap(list.glyph(index));
    label->setProperty(kGlyphIndex, index);
}

TMainformStitcher::TMainformStitcher(QWidget *parent)
    : QWidget(parent), SFgrowBML(QStringLiteral("SFgrowBML"), 4),
      SFsmallerBML(QStringLiteral("SFsmallerBML"), 4),
      SF_Grow_vertical(QStringLiteral("SF_Grow_vertical"), 2),
      SF_smaller_vertical(QStringLiteral("SF_smaller_vertical"), 2),
      SF_Grow_horicontal(QStringLiteral("SF_Grow_horicontal"), 2),
      SF_smaller_horicontal(QStringLiteral("SF_smaller_horicontal"), 2),
      ImageControlsBitmapList(QStringLiteral("ImageControlsBitmapList"), 10),
      nextPrevIML(QStringLiteral("nextPrevIML"), 5)
{
    setObjectName(QStringLiteral("MainformStitcher"));
    setWindowTitle(tr("Seitenansicht"));
    g_instance = this;

    Paintbox = named<TImageEnVect>(this, "Paintbox");
    Paintbox->Background = imageview::tcolorOf(Qt::white);
    Paintbox->EnableInteractionHints = true;
    Paintbox->LLayerMouseMoveEnabled = true;
    Paintbox->LChangeMouseCursorOnlayer = true;
    Paintbox->LFontSizeNormalized = true;
    Paintbox->LOrthoMode = false;
    Paintbox->LForceUpdateenabled = true;
    TImageEnVect::doEncapsulateBMP = true;
    Paintbox->LPaintVectElemswithUpdate = true;
    TImageEnVect::Draw24BitBitmaps = true;
    TImageEnVect::Draw1BitBitmaps = true;
    Paintbox->LDrawBitmaps = true;
    Paintbox->LNoGlobalImitCheck = false;
    Paintbox->LSelectionBrushStyle = imageview::TBrushStyle::bsSolid;
    Paintbox->LSelectionColor = 0x000000;
    Paintbox->LSelectionPenStyle = imageview::TPenStyle::psSolid;
    Paintbox->LSelectionPenWidth = 0;
    Paintbox->LoldSelectionStyle = false;
    Paintbox->setDragging(false);
    Paintbox->setScrollBarsVisible(true, true);
    Paintbox->setFocusPolicy(Qt::StrongFocus);
    Paintbox->setMinimumSize(200, 200);
    Paintbox->installEventFilter(this);
    // Moving and resizing layers by mouse, as the surface's interaction allows.
    LayerMouseEdit = new MLayerMouseEdit(Paintbox);
    Paintbox->OnDeactivateTextEdit = [this](int handle) { PaintboxDeactivateTextEdit(Paintbox, handle); };
    // After the surface's own handling, which may end a text edited in place.
    Paintbox->OnMouseDown = [this](QMouseEvent *mouse) {
        const QPoint p = mouse->position().toPoint();
        PaintboxMouseDown(Paintbox, mouse->button(), mouse->modifiers(), p.x(), p.y(),
            mouse->type() == QEvent::MouseButtonDblClick);
    };

    LayerView = named<TLayerView>(this, "LayerView");
    LayerView->setFixedWidth(TLayerView::kThumbSize + 40);
    connect(LayerView, &TLayerView::ImageSelect, this, &TMainformStitcher::LayerViewImageSelect);

    HighlightREsetTimer = new QTimer(this);
    HighlightREsetTimer->setObjectName(QStringLiteral("HighlightREsetTimer"));
    HighlightREsetTimer->setInterval(500);
    connect(HighlightREsetTimer, &QTimer::timeout, this, &TMainformStitcher::HighlightREsetTimerTimer);

    UndoMM = new QAction(tr("Rückgängig"), this);
    UndoMM->setObjectName(QStringLiteral("UndoMM"));
    RedoMM = new QAction(tr("Wiederherstellen"), this);
    RedoMM->setObjectName(QStringLiteral("RedoMM"));
    addAction(UndoMM);
    connect(UndoMM, &QAction::triggered, this, [this] { LayerMouseEdit->undo(); });
    addAction(RedoMM);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildToolPanel());
    layout->addWidget(Paintbox, 1);
    layout->addWidget(LayerView);
    resize(1000, 700);
}

TMainformStitcher::~TMainformStitcher()
{
    if (g_instance == this)
        g_instance = nullptr;
}

QWidget *TMainformStitcher::buildToolPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ToolPanel"));
    auto *column = new QVBoxLayout(panel);

    auto *step = new QGroupBox(panel);
    auto *stepGrid = new QGridLayout(step);
    SchrittweiteL = named<QLabel>(step, "SchrittweiteL");
    SchrittweiteL->setText(tr("Schrittweite"));
    kleinCB = named<QRadioButton>(step, "kleinCB");
    kleinCB->setText(tr("klein"));
    mittelCB = named<QRadioButton>(step, "mittelCB");
    mittelCB->setText(tr("mittel"));
    grossCB = named<QRadioButton>(step, "grossCB");
    grossCB->setText(tr("groß"));
    kleinCB->setChecked(true);
    KleinI = pictureLabel(step, "KleinI");
    MittelI = pictureLabel(step, "MittelI");
    grossI = pictureLabel(step, "grossI");
    setPicture(KleinI, ImageControlsBitmapList, 4);
    setPicture(MittelI, ImageControlsBitmapList, 5);
    setPicture(grossI, ImageControlsBitmapList, 6);
    stepGrid->addWidget(SchrittweiteL, 0, 0, 1, 2);
    stepGrid->addWidget(KleinI, 1, 0);
    stepGrid->addWidget(kleinCB, 1, 1);
    stepGrid->addWidget(MittelI, 2, 0);
    stepGrid->addWidget(mittelCB, 2, 1);
    stepGrid->addWidget(grossI, 3, 0);
    stepGrid->addWidget(grossCB, 3, 1);
    column->addWidget(step);

    auto *fix = new QGroupBox(panel);
    auto *fixGrid = new QGridLayout(fix);
    FixpunktL = named<QLabel>(fix, "FixpunktL");
    FixpunktL->setText(tr("Fixpunkt"));
    OLCB = named<QRadioButton>(fix, "OLCB");
    ORCB = named<QRadioButton>(fix, "ORCB");
    ULCB = named<QRadioButton>(fix, "ULCB");
    URCB = named<QRadioButton>(fix, "URCB");
    OLCB->setToolTip(tr("oben links"));
    ORCB->setToolTip(tr("oben rechts"));
    ULCB->setToolTip(tr("unten links"));
    URCB->setToolTip(tr("unten rechts"));
    ULCB->setChecked(true);
    RechteckI = pictureLabel(fix, "RechteckI");
    setPicture(RechteckI, ImageControlsBitmapList, 2);
    fixGrid->addWidget(FixpunktL, 0, 0, 1, 3);
    fixGrid->addWidget(OLCB, 1, 0);
    fixGrid->addWidget(ORCB, 1, 2);
    fixGrid->addWidget(RechteckI, 2, 1);
    fixGrid->addWidget(ULCB, 3, 0);
    fixGrid->addWidget(URCB, 3, 2);
    for (QRadioButton *b : {OLCB, ORCB, ULCB, URCB})
        connect(b, &QRadioButton::toggled, this, [](bool on) {
            if (on)
                GetFrontendClass()->FixpunktChanged();
        });
    column->addWidget(fix);

    auto *tools = new QGroupBox(panel);
    auto *toolGrid = new QGridLayout(tools);
    AbdeckFunktionSB = toolButton(tools, "AbdeckFunktionSB", tr("Abd."), tr("Abdeckfunktion"));
    AbdeckFunktionSB->setCheckable(true);
    groesserSB = toolButton(tools, "groesserSB", QString(), tr("vergrößern"));
    kleinerSB = toolButton(tools, "kleinerSB", QString(), tr("verkleinern"));
    ScaleUpOSB = toolButton(tools, "ScaleUpOSB", QString(), tr("höher"));
    ScaleDownOSB = toolButton(tools, "ScaleDownOSB", QString(), tr("niedriger"));
    ScaleUpRSB = toolButton(tools, "ScaleUpRSB", QString(), tr("breiter"));
    ScaleDownRSB = toolButton(tools, "ScaleDownRSB", QString(), tr("schmaler"));
    moveUpSB = toolButton(tools, "moveUpSB", QStringLiteral("▲"), tr("nach oben"));
    moveDownSB = toolButton(tools, "moveDownSB", QStringLiteral("▼"), tr("nach unten"));
    moveLeftSB = toolButton(tools, "moveLeftSB", QStringLiteral("◀"), tr("nach links"));
    moveRightSB = toolButton(tools, "moveRightSB", QStringLiteral("▶"), tr("nach rechts"));
    MoveKreis = pictureLabel(tools, "MoveKreis");
    setPicture(MoveKreis, ImageControlsBitmapList, 0);
    RotateLeftSB = toolButton(tools, "RotateLeftSB", QStringLiteral("⟲"), tr("nach links drehen"));
    RotateRightSB = toolButton(tools, "RotateRightSB", QStringLiteral("⟳"), tr("nach rechts drehen"));
    FlipHorzSB = toolButton(tools, "FlipHorzSB", QStringLiteral("⇆"), tr("waagerecht spiegeln"));
    FlipVertSB = toolButton(tools, "FlipVertSB", QStringLiteral("⇅"), tr("senkrecht spiegeln"));
    MausUndoSB = toolButton(tools, "MausUndoSB", QStringLiteral("↶"), tr("Rückgängig"));
    MausRedoSB = toolButton(tools, "MausRedoSB", QStringLiteral("↷"), tr("Wiederherstellen"));
    MausUndoSB->setEnabled(false);
    connect(MausUndoSB, &QToolButton::clicked, this, [this] { LayerMouseEdit->undo(); });
    MausRedoSB->setEnabled(false);
    TransparentColorSB = toolButton(tools, "TransparentColorSB", tr("Tr."), tr("Transparente Farbe"));
    LayerLoeschenSB = toolButton(tools, "LayerLoeschenSB", QStringLiteral("✕"), tr("Ebene löschen"));
    LayerUpSB = toolButton(tools, "LayerUpSB", QStringLiteral("⤒"), tr("Ebene nach oben"));
    LayerDownSB = toolButton(tools, "LayerDownSB", QStringLiteral("⤓"), tr("Ebene nach unten"));
    FarbeSelectSB = toolButton(tools, "FarbeSelectSB", tr("Farbe"), tr("Farbe wählen"));
    ImageResetSB = toolButton(tools, "ImageResetSB", tr("Reset"), tr("Bild zurücksetzen"));
    const QList<QWidget *> grid {groesserSB, kleinerSB, ScaleUpOSB, ScaleDownOSB, ScaleUpRSB, ScaleDownRSB,
        nullptr, moveUpSB, nullptr, moveLeftSB, MoveKreis, moveRightSB, nullptr, moveDownSB, nullptr,
        RotateLeftSB, RotateRightSB, FlipHorzSB, FlipVertSB, MausUndoSB, MausRedoSB, LayerUpSB, LayerDownSB,
        LayerLoeschenSB, AbdeckFunktionSB, TransparentColorSB, FarbeSelectSB, ImageResetSB};
    for (int i = 0; i < grid.size(); ++i) {
        if (grid[i])
            toolGrid->addWidget(grid[i], i / 3, i % 3, Qt::AlignCenter);
    }
    column->addWidget(tools);

    auto *picture = new QGroupBox(panel);
    auto *pictureGrid = new QGridLayout(picture);
    BrightnessTB = trackBar(picture, "BrightnessTB", 0, 500, 250);
    ContrastTB = trackBar(picture, "ContrastTB", 0, 500, 250);
    SaturationTB = trackBar(picture, "SaturationTB", 0, 500, 253);
    TransparencyTB = trackBar(picture, "TransparencyTB", 77, 255, 153);
    const QList<QPair<QString, QSlider *>> bars {{tr("Helligkeit"), BrightnessTB},
        {tr("Kontrast"), ContrastTB}, {tr("Sättigung"), SaturationTB}, {tr("Transparenz"), TransparencyTB}};
    for (int i = 0; i < bars.size(); ++i) {
        pictureGrid->addWidget(new QLabel(bars[i].first, picture), i, 0);
        pictureGrid->addWidget(bars[i].second, i, 1);
    }
    TransparentCB = named<QCheckBox>(picture, "TransparentCB");
    TransparentCB->setText(tr("Transparenz"));
    pictureGrid->addWidget(TransparentCB, int(bars.size()), 0, 1, 2);
    AntialiazeCB = named<QCheckBox>(picture, "AntialiazeCB");
    AntialiazeCB->setChecked(true);
    AntialiazeCB->setVisible(false);
    FilterCB = named<QComboBox>(picture, "FilterCB");
    FilterCB->addItems(imageview::renderOperationNames());
    FilterCB->setCurrentIndex(0);
    FilterCB->setVisible(false);
    column->addWidget(picture);
    column->addStretch(1);
    panel->setFixedWidth(230);
    return panel;
}

void TMainformStitcher::PaintboxDblClick(QObject *sender)
{
    if (TPageViewController *c = controller())
        c->PaintboxDblClick(sender);
}

void TMainformStitcher::PaintboxDeactivateTextEdit(QObject *sender, int handle)
{
    if (TPageViewController *c = controller())
        c->PaintboxDeactivateTextEdit(sender, handle);
}

void TMainformStitcher::PaintboxKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    if (TPageViewController *c = controller())
        c->PaintboxKeyDown(sender, key, shift);
}

void TMainformStitcher::PaintboxMouseDown(
    QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, bool doubleClick)
{
    if (TPageViewController *c = controller())
        c->PaintboxMouseDown(sender, button, shift, x, y, doubleClick);
}

void TMainformStitcher::PaintboxDragOver(QObject *source, int x, int y, bool &accept)
{
    Paintbox->DragOver(source, x, y, accept);
    TPageViewController *c = controller();
    accept = c && c->isdragOverAccept(x, y);
}

void TMainformStitcher::PaintboxDragDrop(QObject *source, int x, int y)
{
    Paintbox->DragDrop(source, x, y);
}

void TMainformStitcher::PaintboxMouseEnter()
{
    // The editor of a text being edited in place keeps the focus.
    if (!Paintbox->IsEditMode())
        Paintbox->setFocus();
}

void TMainformStitcher::LayerViewImageSelect(int index)
{
    GetFrontendClass()->selectLayer(index, true);
}

void TMainformStitcher::HighlightREsetTimerTimer()
{
    GetFrontendClass()->ResetHighlight();
    HighlightREsetTimer->stop();
}

bool TMainformStitcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Paintbox)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        PaintboxDblClick(Paintbox);
        break;
    case QEvent::KeyPress: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        int key = keyEvent->key();
        PaintboxKeyDown(Paintbox, key, keyEvent->modifiers());
        // A handler that takes the key sets it to 0.
        return key == 0;
    }
    case QEvent::Enter:
        PaintboxMouseEnter();
        break;
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QPoint p = drag->position().toPoint();
        bool accept = true;
        PaintboxDragOver(drag->source(), p.x(), p.y(), accept);
        if (accept)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QPoint p = drop->position().toPoint();
        PaintboxDragDrop(drop->source(), p.x(), p.y());
        drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace photodoc
