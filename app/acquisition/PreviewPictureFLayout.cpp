// The preview window's controls: the three pages, the picture panel that
// moves between "Bild" and "Zeichnen", and the drawing panel with its option
// panels.

#include "app/acquisition/PreviewPictureF.h"

#include "app/acquisition/PreviewPictureFInfo.h"
#include "app/acquisition/PreviewPictureFMappings.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/view/ImageEnVect.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonHeight = 40;
constexpr int ColourButtonSize = 24;

QWidget *panel(QWidget *parent, int nr)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QStringLiteral("P%1").arg(nr));
    return p;
}

QIcon swatch(int paletteIndex)
{
    QPixmap pixmap(ColourButtonSize - 6, ColourButtonSize - 6);
    pixmap.fill(imageview::colorOf(PreviewMapping::ButtonColour(paletteIndex)));
    return QIcon(pixmap);
}

} // namespace

QToolButton *TPreviewPictureF::toolButton(const char *name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setMinimumHeight(ButtonHeight);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

void TPreviewPictureF::buildWindow()
{
    setObjectName(QStringLiteral("PreviewPictureF"));
    setWindowTitle(tr("Bilddaten"));
    resize(1024, 720);
    auto *outer = new QVBoxLayout(this);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    BildTS = new QWidget;
    BildTS->setObjectName(QStringLiteral("BildTS"));
    m_bildLayout = new QVBoxLayout(BildTS);
    InfoTS = buildInfoPage();
    ZeichnenTS = new QWidget;
    ZeichnenTS->setObjectName(QStringLiteral("ZeichnenTS"));
    m_zeichnenLayout = new QVBoxLayout(ZeichnenTS);
    m_zeichnenLayout->setContentsMargins(2, 2, 2, 2);
    PC->addTab(BildTS, tr("Bild"));
    PC->addTab(InfoTS, tr("Bildinformationen"));
    PC->addTab(ZeichnenTS, tr("Zeichnen"));
    outer->addWidget(PC, 1);

    BilddatenerfassenParentPanel = buildPicturePage();
    m_bildLayout->addWidget(BilddatenerfassenParentPanel, 1);
    TagpeekMemo = new QPlainTextEdit(BildTS);
    TagpeekMemo->setObjectName(QStringLiteral("TagpeekMemo"));
    TagpeekMemo->setReadOnly(true);
    TagpeekMemo->setEnabled(false);
    TagpeekMemo->setFixedHeight(64);
    m_bildLayout->addWidget(TagpeekMemo);

    // Accepting and cancelling act on every page.
    auto *bottom = new QHBoxLayout;
    ProjektanlegenSB = toolButton("ProjektanlegenSB", tr("übernehmen"), QString());
    PrgrEndeSB = toolButton("PrgrEndeSB", tr("abbrechen"), QString());
    bottom->addStretch();
    for (QToolButton *button : {ProjektanlegenSB, PrgrEndeSB}) {
        button->setMinimumWidth(140);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        bottom->addWidget(button);
    }
    outer->addLayout(bottom);
}

QWidget *TPreviewPictureF::buildPicturePage()
{
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("BilddatenerfassenParentPanel"));
    auto *row = new QHBoxLayout(picture);
    row->setContentsMargins(0, 0, 0, 0);
    Paintbox = new TImageEnVect(picture);
    Paintbox->setObjectName(QStringLiteral("Paintbox"));
    Paintbox->setFocusPolicy(Qt::StrongFocus);
    Paintbox->setMinimumSize(320, 240);
    row->addWidget(Paintbox, 1);

    ButtonPanel = new QWidget(picture);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    ButtonPanel->setFixedWidth(120);
    auto *buttons = new QVBoxLayout(ButtonPanel);
    buttons->setContentsMargins(4, 0, 0, 0);
    ZoomPlusSB = toolButton("ZoomPlusSB", tr("Zoom +"), tr("Zoomstufe erhöhen"));
    ZoomOriginalSB = toolButton("ZoomOriginalSB", tr("Zoom 100%"), tr("Zoom auf 100%"));
    ZoomMinusSB = toolButton("ZoomMinusSB", tr("Zoom -"), tr("Zoomstufe verringern"));
    PagePrevSB = toolButton("PagePrevSB", tr("vorheriges"), tr("Vorheriges Bild"));
    PageNextSB = toolButton("PageNextSB", tr("nächstes"), tr("Nächstes Bild"));
    PagePrevSB->setArrowType(Qt::UpArrow);
    PageNextSB->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {PagePrevSB, PageNextSB})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SchliessenSB = toolButton("SchliessenSB", tr("schließen"), tr("Fenster schließen"));
    for (QToolButton *button : {ZoomPlusSB, ZoomOriginalSB, ZoomMinusSB})
        buttons->addWidget(button);
    buttons->addSpacing(16);
    buttons->addWidget(PagePrevSB);
    buttons->addWidget(PageNextSB);
    buttons->addStretch();
    buttons->addWidget(SchliessenSB);
    row->addWidget(ButtonPanel);

    ZeichenPanel = buildDrawingPanel();
    ZeichenPanel->setParent(picture);
    ZeichenPanel->hide();
    row->addWidget(ZeichenPanel);
    return picture;
}

QWidget *TPreviewPictureF::buildInfoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("InfoTS"));
    auto *layout = new QVBoxLayout(page);
    InfoScrollBox = new QScrollArea(page);
    InfoScrollBox->setObjectName(QStringLiteral("InfoScrollBox"));
    InfoScrollBox->setWidgetResizable(true);
    auto *content = new QWidget;
    // The group panels stand 10 pixels apart and 10 from the edges, so each
    // is 20 narrower than the area; the layout keeps that on resizing.
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(10, 10, 10, 10);
    stack->setSpacing(10);
    for (const MPreviewInfoGroup &group : PreviewPictureInfo::InfoGroups(QString(), 0, 0, false)) {
        auto *box = new QGroupBox(group.title, content);
        box->setObjectName(group.key + QStringLiteral("GB"));
        auto *form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignLeft);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const MPreviewInfoField &field : group.fields) {
            auto *row = new QWidget(box);
            auto *rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            auto *label = new QLabel(field.label + u':', row);
            label->setMinimumWidth(200);
            auto *value = new QLabel(row);
            value->setObjectName(field.key + QStringLiteral("L"));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            rowLayout->addWidget(label);
            rowLayout->addWidget(value, 1);
            form->addRow(row);
            m_infoValues.insert(field.key, value);
            m_infoRows.insert(field.key, row);
        }
        stack->addWidget(box);
    }
    stack->addStretch();
    InfoScrollBox->setWidget(content);
    layout->addWidget(InfoScrollBox, 1);
    auto *row = new QHBoxLayout;
    Schliessen2SB = toolButton("Schliessen2SB", tr("schließen"), tr("Fenster schließen"));
    Schliessen2SB->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Schliessen2SB->setMinimumWidth(120);
    row->addStretch();
    row->addWidget(Schliessen2SB);
    layout->addLayout(row);
    return page;
}

QWidget *TPreviewPictureF::buildDrawingPanel()
{
    auto *drawing = new QWidget(this);
    drawing->setObjectName(QStringLiteral("ZeichenPanel"));
    drawing->setFixedWidth(300);
    auto *layout = new QVBoxLayout(drawing);
    layout->setContentsMargins(4, 0, 0, 0);
    PC2 = new QTabWidget(drawing);
    PC2->setObjectName(QStringLiteral("PC2"));
    PC2Zeichnen = new QWidget;
    PC2Zeichnen->setObjectName(QStringLiteral("PC2Zeichnen"));
    new QVBoxLayout(PC2Zeichnen);
    PC2Aendern = new QWidget;
    PC2Aendern->setObjectName(QStringLiteral("PC2Aendern"));
    new QVBoxLayout(PC2Aendern);
    PC2->addTab(PC2Zeichnen, tr("Zeichnen"));
    PC2->addTab(PC2Aendern, tr("Ändern"));
    m_options = buildOptionPanels();
    static_cast<QVBoxLayout *>(PC2Zeichnen->layout())->addWidget(m_options);
    static_cast<QVBoxLayout *>(PC2Zeichnen->layout())->addStretch();
    buildChangePage(PC2Aendern);
    layout->addWidget(PC2, 1);
    return drawing;
}

QWidget *TPreviewPictureF::buildOptionPanels()
{
    auto *options = new QWidget;
    options->setObjectName(QStringLiteral("OptionPanels"));
    auto *stack = new QVBoxLayout(options);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    for (int i = 1; i <= 14; ++i)
        P[std::size_t(i)] = panel(options, i);

    const QString colourNames[PreviewMapping::ColourButtons]
        = {tr("schwarz"), tr("rot"), tr("blau"), tr("grün"), tr("gelb"), tr("magenta"), tr("grau")};
    const auto colourRow = [&](QWidget *labelPanel, QWidget *buttonPanel, const QString &caption,
                               const QString &hint, const char *prefix) {
        auto *labelLayout = new QHBoxLayout(labelPanel);
        labelLayout->setContentsMargins(0, 0, 0, 0);
        labelLayout->addWidget(new QLabel(caption, labelPanel));
        auto *row = new QHBoxLayout(buttonPanel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (int i = 0; i < PreviewMapping::ColourButtons; ++i) {
            auto *button = new QToolButton(buttonPanel);
            button->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
            button->setCheckable(true);
            button->setIcon(swatch(i));
            button->setFixedSize(ColourButtonSize + 8, ColourButtonSize + 4);
            button->setToolTip(hint + QStringLiteral(" (") + colourNames[i] + u')');
            group->addButton(button, i);
            row->addWidget(button);
        }
        row->addStretch();
        return group;
    };
    m_lineColours = colourRow(P[1], P[2], tr("Farbe"), tr("Rand- / Textfarbe wählen"), "LineColourSB");
    m_fillColours = colourRow(P[7], P[8], tr("Füllung"), tr("Füllfarbe wählen"), "FillColourSB");

    const auto combo = [](QWidget *parent, const char *name, const QStringList &items) {
        auto *box = new QComboBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        return box;
    };
    const auto labelled = [](QWidget *owner, const QString &caption, QWidget *control) {
        auto *row = new QHBoxLayout(owner);
        row->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(caption, owner);
        label->setMinimumWidth(90);
        row->addWidget(label);
        row->addWidget(control, 1);
    };
    LinienartCB = combo(P[3], "LinienartCB", {tr("voll"), tr("gestrichelt"), tr("gepunktet")});
    labelled(P[3], tr("Linienart"), LinienartCB);
    LinienstaerkeCB = combo(P[4], "LinienstaerkeCB", {tr("dünn"), tr("mittel"), tr("dick")});
    labelled(P[4], tr("Linienstärke"), LinienstaerkeCB);

    const auto toolRow
        = [this](QWidget *owner, std::initializer_list<std::pair<QToolButton **, QString>> tools,
              std::initializer_list<const char *> names) {
              auto *grid = new QGridLayout(owner);
              grid->setContentsMargins(0, 0, 0, 0);
              int i = 0;
              auto name = names.begin();
              for (const auto &[slot, hint] : tools) {
                  auto *button = toolButton(*name++, hint, hint);
                  button->setParent(owner);
                  button->setCheckable(true);
                  *slot = button;
                  m_tools.append(button);
                  grid->addWidget(button, i / 2, i % 2);
                  ++i;
              }
          };
    toolRow(P[5], {{&LinieSB, tr("Linie zeichnen")}, {&TextSB, tr("Text absetzen")}}, {"LinieSB", "TextSB"});

    auto *bevel = new QFrame(P[6]);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto *bevelLayout = new QVBoxLayout(P[6]);
    bevelLayout->setContentsMargins(0, 2, 0, 2);
    bevelLayout->addWidget(bevel);

    auto *transparency = new QLabel(tr("Transparenz"), P[9]);
    transparency->setToolTip(tr("Flächentransparenz wählen"));
    auto *p9 = new QHBoxLayout(P[9]);
    p9->setContentsMargins(0, 0, 0, 0);
    p9->addWidget(transparency);
    TransparenzTB = new QSlider(Qt::Horizontal, P[10]);
    TransparenzTB->setObjectName(QStringLiteral("TransparenzTB"));
    TransparenzTB->setRange(0, PreviewMapping::SliderMax);
    TransparenzTB->setToolTip(tr("Flächentransparenz wählen"));
    TransparenzTB->installEventFilter(this);
    auto *p10 = new QHBoxLayout(P[10]);
    p10->setContentsMargins(0, 0, 0, 0);
    p10->addWidget(TransparenzTB);

    RandCB = new QCheckBox(P[11]);
    RandCB->setObjectName(QStringLiteral("RandCB"));
    RandCB->setToolTip(tr("Rand von Flächenelementen ein-/ausschalten"));
    labelled(P[11], tr("Rand anzeigen"), RandCB);

    toolRow(P[12],
        {{&PolygonSB, tr("Polygon zeichnen")}, {&KreisSB, tr("Kreis zeichnen")},
            {&BogenSB, tr("Bogen zeichnen")}, {&Rechteck2PSB, tr("Rechteck zeichnen")},
            {&MaszLinieSB, tr("Maßlinie zeichnen")}},
        {"PolygonSB", "KreisSB", "BogenSB", "Rechteck2PSB", "MaszLinieSB"});
    MaszLinieSB->hide();

    auto *zoomRow = new QGridLayout(P[13]);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    Zoom100SB = toolButton("Zoom100SB", tr("Zoom 100%"), tr("Zoom auf 100%"));
    ZoomPlus2SB = toolButton("ZoomPlus2SB", tr("Zoom +"), tr("Zoomstufe erhöhen"));
    ZoomMinus2SB = toolButton("ZoomMinus2SB", tr("Zoom -"), tr("Zoomstufe verringern"));
    RenderLineSB = toolButton("RenderLineSB", tr("Linien"), tr("Linienmodus"));
    RenderColorSB = toolButton("RenderColorSB", tr("Farbe"), tr("Farbmodus"));
    RenderPresentationSB = toolButton("RenderPresentationSB", tr("Präsentation"), tr("Präsentationsmodus"));
    int at = 0;
    for (QToolButton *button :
        {ZoomPlus2SB, Zoom100SB, ZoomMinus2SB, RenderLineSB, RenderColorSB, RenderPresentationSB}) {
        button->setParent(P[13]);
        zoomRow->addWidget(button, at / 3, at % 3);
        ++at;
    }

    auto *p14 = new QGridLayout(P[14]);
    p14->setContentsMargins(0, 0, 0, 0);
    TextgroesseCB = combo(P[14], "TextgroesseCB", {tr("klein"), tr("mittel"), tr("groß")});
    TextE = new QLineEdit(P[14]);
    TextE->setObjectName(QStringLiteral("TextE"));
    p14->addWidget(new QLabel(tr("Textgröße"), P[14]), 0, 0);
    p14->addWidget(TextgroesseCB, 0, 1);
    p14->addWidget(new QLabel(tr("Text"), P[14]), 1, 0);
    p14->addWidget(TextE, 1, 1);

    // Tools first, then the options they use.
    for (int nr : {5, 12, 6, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 13})
        stack->addWidget(P[std::size_t(nr)]);
    return options;
}

void TPreviewPictureF::buildChangePage(QWidget *page)
{
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *actions = new QHBoxLayout;
    LoeschenSB = toolButton("LoeschenSB", tr("löschen"), tr("Auswahl löschen"));
    DeselektierenSB = toolButton("DeselektierenSB", tr("abwählen"), tr("Auswahl aufheben"));
    for (QToolButton *button : {LoeschenSB, DeselektierenSB}) {
        button->setParent(page);
        button->setEnabled(false);
        actions->addWidget(button);
    }
    layout->addLayout(actions);

    auto *cursorGrid = new QGridLayout;
    const struct
    {
        const char *name;
        Qt::ArrowType arrow;
        int row, column;
    } cursors[] = {{"CursorUpSB", Qt::UpArrow, 0, 1}, {"CursorDownSB", Qt::DownArrow, 2, 1},
        {"CursorLeftSB", Qt::LeftArrow, 1, 0}, {"CursorRightSB", Qt::RightArrow, 1, 2}};
    for (std::size_t i = 0; i < m_cursors.size(); ++i) {
        auto *button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(cursors[i].name));
        button->setArrowType(cursors[i].arrow);
        button->setFixedSize(ButtonHeight, ButtonHeight);
        button->setEnabled(false);
        button->setAutoRepeat(true);
        m_cursors[i] = button;
        cursorGrid->addWidget(button, cursors[i].row, cursors[i].column);
    }
    auto *steps = new QVBoxLayout;
    steps->addWidget(new QLabel(tr("Schrittweite"), page));
    const char *stepNames[] = {"SchrittKleinRB", "SchrittMittelRB", "SchrittGrossRB"};
    const QString stepTexts[] = {tr("klein"), tr("mittel"), tr("groß")};
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        m_steps[i] = new QRadioButton(stepTexts[i], page);
        m_steps[i]->setObjectName(QString::fromLatin1(stepNames[i]));
        steps->addWidget(m_steps[i]);
    }
    m_steps[0]->setChecked(true);
    auto *moves = new QHBoxLayout;
    moves->addLayout(cursorGrid);
    moves->addSpacing(12);
    moves->addLayout(steps);
    moves->addStretch();
    layout->addLayout(moves);
    layout->addStretch();
}

void TPreviewPictureF::fillInfoPage()
{
    const QString file = actualFilename;
    for (const MPreviewInfoGroup &group :
        PreviewPictureInfo::InfoGroups(file, Paintbox->pictureWidth(), Paintbox->pictureHeight(), isDB)) {
        for (const MPreviewInfoField &field : group.fields) {
            if (QLabel *value = m_infoValues.value(field.key))
                value->setText(field.visible ? field.value : QString());
            if (QWidget *row = m_infoRows.value(field.key))
                row->setVisible(field.visible);
        }
    }
}
