// The preview window's drawing side: the engine's hooks, the construction
// tools, the options for new elements and for the selection, the cursor
// buttons and the render modes.

#include "app/acquisition/PreviewPictureF.h"

#include "app/acquisition/PreviewPictureFMappings.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/view/ImageEnVect.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace PreviewMapping;

namespace {

MPreviewFacade *engine()
{
    return previewFacade();
}

// Runs f with the engine when one is installed.
template <typename F>
void withEngine(F &&f)
{
    if (MPreviewFacade *e = engine())
        f(*e);
}

} // namespace

void TPreviewPictureF::connectTools()
{
    for (QToolButton *tool : m_tools)
        connect(tool, &QToolButton::clicked, this, [this, tool](bool down) { ToolClicked(tool, down); });
    connect(m_lineColours, &QButtonGroup::idClicked, this, &TPreviewPictureF::LineColourClicked);
    connect(m_fillColours, &QButtonGroup::idClicked, this, &TPreviewPictureF::FillColourClicked);
    connect(LinienstaerkeCB, &QComboBox::currentIndexChanged, this, &TPreviewPictureF::LineWidthChanged);
    connect(LinienartCB, &QComboBox::currentIndexChanged, this, &TPreviewPictureF::LineStyleChanged);
    connect(TextgroesseCB, &QComboBox::currentIndexChanged, this, &TPreviewPictureF::TextSizeChanged);
    connect(TextE, &QLineEdit::textEdited, this, &TPreviewPictureF::TextEdited);
    connect(RandCB, &QCheckBox::toggled, this, &TPreviewPictureF::BorderToggled);
    connect(TransparenzTB, &QSlider::valueChanged, this, &TPreviewPictureF::TransparencyChanged);
    connect(TransparenzTB, &QSlider::sliderReleased, this, [this] { TransparencyDone(true); });
    connect(PC2, &QTabWidget::currentChanged, this, [this] { setPanelsOn(PC2->currentWidget()); });
    PC2->tabBar()->installEventFilter(this);

    const std::array<void (MPreviewFacade::*)(int), 4> moves {&MPreviewFacade::EngineMoveUp,
        &MPreviewFacade::EngineMoveDown, &MPreviewFacade::EngineMoveLeft, &MPreviewFacade::EngineMoveRight};
    for (std::size_t i = 0; i < m_cursors.size(); ++i)
        connect(m_cursors[i], &QToolButton::clicked, this, [this, move = moves[i]] {
            const int step = moveStep();
            withEngine([&](MPreviewFacade &e) { (e.*move)(step); });
        });
    for (QRadioButton *step : m_steps)
        connect(step, &QRadioButton::clicked, this, &TPreviewPictureF::StepChosen);
    connect(LoeschenSB, &QToolButton::clicked, this,
        [] { withEngine([](MPreviewFacade &e) { e.EngineDeleteActiveElements(); }); });
    connect(DeselektierenSB, &QToolButton::clicked, this,
        [] { withEngine([](MPreviewFacade &e) { e.EngineESC(); }); });
    connect(ZoomPlus2SB, &QToolButton::clicked, this, [this] { ZoomClicked(1); });
    connect(ZoomMinus2SB, &QToolButton::clicked, this, [this] { ZoomClicked(-1); });
    connect(Zoom100SB, &QToolButton::clicked, this, [this] { ZoomClicked(0); });
    connect(RenderLineSB, &QToolButton::clicked, this,
        [] { withEngine([](MPreviewFacade &e) { e.EngineRenderModeLine(); }); });
    connect(RenderColorSB, &QToolButton::clicked, this,
        [] { withEngine([](MPreviewFacade &e) { e.EngineRenderModeColor(); }); });
    connect(RenderPresentationSB, &QToolButton::clicked, this,
        [] { withEngine([](MPreviewFacade &e) { e.EngineRenderModePresentation(); }); });
}

void TPreviewPictureF::registerHooks()
{
    MEngineHostHooks &hooks = engineHostHooks();
    m_hooked = true;
    hooks.OnActionChanged = [this] { ActionChangedHook(); };
    hooks.OnAllElementsDeselected = [this] { AllDeselectedHook(); };
    hooks.OnElementSelected = [this] { ElementSelectedHook(); };
    hooks.OnTextSizeKlein = [this] { TextSizeHook(0); };
    hooks.OnTextSizeMittel = [this] { TextSizeHook(1); };
    hooks.OnTextSizeGross = [this] { TextSizeHook(2); };
    hooks.OnFontArial = [this] { FontHook(QStringLiteral("Arial")); };
    hooks.OnFontVerdana = [this] { FontHook(QStringLiteral("Verdana")); };
    hooks.OnFontTimesNewRoman = [this] { FontHook(QStringLiteral("Times New Roman")); };
}

void TPreviewPictureF::setDefaults()
{
    // Each control's own handler passes its value on as the default.
    pressColour(m_lineColours, 0);
    LineColourClicked(0);
    const auto choose = [](QComboBox *box, int index) {
        if (box->currentIndex() == index)
            emit box->currentIndexChanged(index);
        else
            box->setCurrentIndex(index);
    };
    choose(LinienstaerkeCB, 0);
    choose(LinienartCB, 0);
    choose(TextgroesseCB, 0);
    pressColour(m_fillColours, 2);
    FillColourClicked(2);
    if (TransparenzTB->value() == SliderMax / 2)
        TransparencyChanged(SliderMax / 2);
    else
        TransparenzTB->setValue(SliderMax / 2);
    withEngine(
        [this](MPreviewFacade &e) { e.EngineSetDefaultAlpha(AlphaFromSlider(TransparenzTB->value())); });
    if (RandCB->isChecked())
        BorderToggled(true);
    else
        RandCB->setChecked(true);
    withEngine([](MPreviewFacade &e) { e.EngineRenderModePresentation(); });
}

void TPreviewPictureF::pressColour(QButtonGroup *group, int index)
{
    if (QAbstractButton *button = group->button(std::clamp(index, 0, ColourButtons - 1)))
        button->setChecked(true);
}

bool TPreviewPictureF::onChangePage() const
{
    return PC2->currentWidget() == PC2Aendern;
}

// Hooks ---------------------------------------------------------------------

void TPreviewPictureF::ActionChangedHook()
{
    MPreviewFacade *e = engine();
    if (!e || e->EngineGetAction() != 5)
        return;
    for (QToolButton *tool : m_tools) {
        const QSignalBlocker quiet(tool);
        tool->setChecked(false);
    }
    e->EngineSnapOn(CatchWidth);
}

void TPreviewPictureF::AllDeselectedHook()
{
    for (QToolButton *button : {LoeschenSB, DeselektierenSB})
        button->setEnabled(false);
    for (QToolButton *button : m_cursors)
        button->setEnabled(false);
    PC2->setCurrentWidget(PC2Zeichnen);
    withEngine([this](MPreviewFacade &e) {
        if (TextSB->isChecked())
            e.EngineSnapOff();
        else
            e.EngineSnapOn(CatchWidth);
    });
}

void TPreviewPictureF::ElementSelectedHook()
{
    for (QToolButton *button : {LoeschenSB, DeselektierenSB})
        button->setEnabled(true);
    for (QToolButton *button : m_cursors)
        button->setEnabled(true);
    PC2->setCurrentWidget(PC2Aendern);
    ShowSelectedProperties();
    withEngine([](MPreviewFacade &e) { e.EngineSnapOn(CatchWidth); });
}

void TPreviewPictureF::TextSizeHook(int index)
{
    {
        const QSignalBlocker quiet(TextgroesseCB);
        TextgroesseCB->setCurrentIndex(index);
    }
    TextSizeChanged(index);
}

void TPreviewPictureF::FontHook(const QString &name)
{
    withEngine([&name](MPreviewFacade &e) { e.EngineSetDefaultFontName(name); });
}

// Tools ---------------------------------------------------------------------

void TPreviewPictureF::ToolClicked(QToolButton *button, bool down)
{
    MPreviewFacade *e = engine();
    if (!down) {
        if (e)
            e->EngineResetOrtho();
        return;
    }
    // One tool at a time; the others go up without cancelling anything.
    for (QToolButton *other : m_tools) {
        if (other == button)
            continue;
        const QSignalBlocker quiet(other);
        other->setChecked(false);
    }
    if (!e)
        return;
    const bool text = button == TextSB;
    e->EngineSetOrthogonalMode(text);
    if (text)
        e->EngineSnapOff();
    else
        e->EngineSnapOn(CatchWidth);
    if (button == LinieSB)
        e->EngineSelectLineCommand();
    else if (button == PolygonSB)
        e->EngineSelectPolygonCommand();
    else if (button == KreisSB)
        e->EngineSelectCircleCommand();
    else if (button == BogenSB)
        e->EngineSelectArcCommand();
    else if (button == Rechteck2PSB)
        e->EngineSelectRectangle2PCommand();
    else if (button == MaszLinieSB)
        e->EngineSelectDimensionLineCommand();
    else if (button == TextSB)
        e->EngineSelectTextCommand();
}

// Options -------------------------------------------------------------------

void TPreviewPictureF::LineColourClicked(int index)
{
    if (m_updating)
        return;
    const CommonStructs::TColor colour = ButtonColour(index);
    withEngine([&](MPreviewFacade &e) {
        if (!onChangePage())
            e.EngineSetDefaultBorderColor(colour);
        e.EngineSetBorderColor(colour);
    });
}

void TPreviewPictureF::FillColourClicked(int index)
{
    if (m_updating)
        return;
    const CommonStructs::TColor colour = ButtonColour(std::max(index, 0));
    withEngine([&](MPreviewFacade &e) {
        if (!onChangePage())
            e.EngineSetDefaultFillColor(colour);
        e.EngineSetFillColor(colour);
    });
}

void TPreviewPictureF::LineWidthChanged(int index)
{
    if (m_updating)
        return;
    const int width = LineWidthToEngine(index);
    withEngine([width](MPreviewFacade &e) {
        e.EngineSetDefaultBorderWidth(width);
        e.EngineSetBorderWidth(width);
    });
}

void TPreviewPictureF::LineStyleChanged(int index)
{
    if (m_updating)
        return;
    const int style = LineStyleToEngine(index);
    withEngine([style](MPreviewFacade &e) {
        e.EngineSetDefaultLineStyle(style);
        e.EngineSetBorderLineStyle(style);
    });
}

void TPreviewPictureF::TextSizeChanged(int index)
{
    if (m_updating)
        return;
    const int size = FontSizeToEngine(index);
    withEngine([size, index](MPreviewFacade &e) {
        e.EngineSetDefaultFontSize(size, index);
        e.EngineSetFontSize(size);
    });
}

void TPreviewPictureF::TextEdited(const QString &text)
{
    if (m_updating)
        return;
    withEngine([&text](MPreviewFacade &e) { e.EngineSetText(text); });
}

void TPreviewPictureF::BorderToggled(bool on)
{
    if (m_updating)
        return;
    withEngine([on](MPreviewFacade &e) {
        e.EngineSetDefaultBorderOn(on);
        e.EngineSetBorderOn(on);
    });
}

void TPreviewPictureF::TransparencyChanged(int position)
{
    const QString hint = QString::number(position * 5) + u'%';
    TransparenzTB->setToolTip(hint);
    if (TransparenzTB->isVisible())
        QToolTip::showText(QCursor::pos(), hint, TransparenzTB);
    // Nearly clear areas keep their border, or nothing of them would show.
    if (position >= BorderForcedFrom) {
        RandCB->setChecked(true);
        RandCB->setEnabled(false);
    } else {
        RandCB->setEnabled(true);
    }
    if (m_updating)
        return;
    const double alpha = AlphaFromSlider(position);
    withEngine([alpha](MPreviewFacade &e) {
        e.EngineSetDefaultAlpha(alpha);
        e.EngineSetAlpha(alpha);
    });
}

void TPreviewPictureF::TransparencyDone(bool released)
{
    withEngine([this, released](MPreviewFacade &e) {
        if (released)
            e.EngineSetAlpha(AlphaFromSlider(TransparenzTB->value()));
        e.EngineRenderActiveElements();
    });
}

int TPreviewPictureF::moveStep() const
{
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        if (m_steps[i]->isChecked())
            return MoveStep(int(i));
    return MoveStep(-1);
}

void TPreviewPictureF::StepChosen()
{
    const int step = moveStep();
    withEngine([step](MPreviewFacade &e) { e.EngineSetMoveDistance(step); });
    focusSurface();
}

// The selection's properties ----------------------------------------------------

void TPreviewPictureF::setPanelsOn(QWidget *page)
{
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    if (layout->indexOf(m_options) >= 0)
        return;
    m_options->parentWidget()->layout()->removeWidget(m_options);
    layout->insertWidget(0, m_options);
    if (page == PC2Zeichnen) {
        for (int i = 1; i <= 14; ++i)
            P[std::size_t(i)]->show();
    }
}

void TPreviewPictureF::ShowSelectedProperties()
{
    MPreviewFacade *e = engine();
    if (!e)
        return;
    setPanelsOn(PC2Aendern);
    for (int i = 3; i <= 14; ++i)
        P[std::size_t(i)]->hide();
    m_updating = true;
    const QString kind = e->EngineGetActiveElementClassName();
    if (kind.compare(QStringLiteral("twText"), Qt::CaseInsensitive) == 0) {
        P[14]->show();
        TextgroesseCB->setCurrentIndex(FontSizeFromEngine(e->EngineGetFontSize()));
        TextE->setText(e->EngineGetText());
    } else {
        P[3]->show();
        P[4]->show();
        LinienstaerkeCB->setCurrentIndex(LineWidthFromEngine(e->EngineGetBorderWidth()));
        LinienartCB->setCurrentIndex(LineStyleFromEngine(e->EngineGetBorderLineStyle()));
        if (kind.compare(QStringLiteral("twConstructionLineObject"), Qt::CaseInsensitive) != 0) {
            for (int i = 6; i <= 11; ++i)
                P[std::size_t(i)]->show();
            pressColour(m_fillColours, ButtonOfColour(e->EngineGetFillColor()));
            TransparenzTB->setValue(SliderFromAlpha(e->EngineGetAlpha()));
            RandCB->setChecked(e->EngineGetBorderOn() || TransparenzTB->value() >= BorderForcedFrom);
        }
    }
    const int border = std::max(ButtonOfColour(e->EngineGetBorderColor()), 0);
    pressColour(m_lineColours, border);
    m_updating = false;
    e->EngineSetDefaultBorderColor(ButtonColour(border));
}

bool TPreviewPictureF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TransparenzTB && event->type() == QEvent::Leave)
        TransparencyDone(false);
    if (watched == PC2->tabBar() && event->type() == QEvent::MouseButtonPress) {
        MPreviewFacade *e = engine();
        if (e && e->EngineActiveElementCount() > 0 && PC2->currentIndex() == 0)
            e->EngineESC();
    }
    return QDialog::eventFilter(watched, event);
}
