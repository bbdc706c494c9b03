// The designer window's layout, loading a layout, the keys and "Speichern".

#include "photodoc/layouts/LayoutDesignerExtended.h"

#include "common/system/Prompt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace photodoc {

TLayoutPreview::TLayoutPreview(TLayoutDesignerExtended &designer, QWidget *parent)
    : QWidget(parent), m_designer(designer)
{
    setObjectName(QStringLiteral("pbPreview"));
    setFixedSize(kDesignerPageWidth, kDesignerPageHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLayoutPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_designer.PaintPreview(painter);
}

void TLayoutPreview::mouseMoveEvent(QMouseEvent *event)
{
    m_designer.LastMousePos = event->position().toPoint();
}

void TLayoutPreview::mousePressEvent(QMouseEvent *event)
{
    m_designer.LastMousePos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_designer.PreviewClick(m_designer.LastMousePos);
}

namespace {

QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    return button;
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &caption, bool checkable)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setText(caption);
    button->setCheckable(checkable);
    // The arrow keys are the window's: these buttons never keep the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(56);
    return button;
}

QLabel *colourPanel(QWidget *parent, const char *name)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QLatin1StringView(name));
    panel->setFixedSize(40, 20);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

TLayoutDesignerExtended::TLayoutDesignerExtended(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LayoutDesignerExtended"));
    setWindowTitle(tr("Layout Designer"));
    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto *left = new QVBoxLayout;
    columns->addLayout(left);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *headerFooter = new QWidget;
    headerFooter->setObjectName(QStringLiteral("tsHeaderFooter"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsPageLayout"));
    PageControl->addTab(headerFooter, tr("Kopf- und Fußzeile"));
    PageControl->addTab(page, tr("Seitenlayout"));
    buildHeaderFooterTab(headerFooter);
    buildPageTab(page);
    left->addWidget(PageControl);
    left->addWidget(buildStepPanel());
    left->addStretch();

    auto *right = new QVBoxLayout;
    columns->addLayout(right);
    auto *previewTitle = new QLabel(tr("Layout - Vorschau"), this);
    previewTitle->setObjectName(QStringLiteral("lPreview"));
    right->addWidget(previewTitle);
    Preview = new TLayoutPreview(*this, this);
    right->addWidget(Preview);
    right->addStretch();

    auto *bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    lInfo = new QLabel(this);
    lInfo->setObjectName(QStringLiteral("lInfo"));
    bottom->addWidget(lInfo, 1);
    bSave = pushButton(this, "bSave", tr("Speichern"));
    bCancel = pushButton(this, "bCancel", tr("Abbrechen"));
    bottom->addWidget(bSave);
    bottom->addWidget(bCancel);

    PageControl->setCurrentIndex(1);
    setFocusPolicy(Qt::StrongFocus);
    connectControls();
    ResetSelection();
}

TLayoutDesignerExtended::~TLayoutDesignerExtended() = default;

void TLayoutDesignerExtended::buildHeaderFooterTab(QWidget *tab)
{
    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("Elementtyp"), tab), 0, 0);
    cbElementType = new QComboBox(tab);
    cbElementType->setObjectName(QStringLiteral("cbElementType"));
    cbElementType->addItems(
        {tr("Text Platzhalter"), tr("Logo Platzhalter"), tr("Text zuweisen"), tr("Logo zuweisen")});
    grid->addWidget(cbElementType, 0, 1, 1, 2);
    bHeaderFooterFont = pushButton(tab, "bHeaderFooterFont", tr("Schrift wählen"));
    grid->addWidget(bHeaderFooterFont, 1, 0);
    lHeaderFooterFont = new QLabel(QStringLiteral("Tahoma, 10pt"), tab);
    lHeaderFooterFont->setObjectName(QStringLiteral("lHeaderFooterFont"));
    lHeaderFooterFont->setMinimumWidth(120);
    grid->addWidget(lHeaderFooterFont, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Zeilenabstand"), tab), 2, 0);
    cbLineSpace = new QComboBox(tab);
    cbLineSpace->setObjectName(QStringLiteral("cbLineSpace"));
    cbLineSpace->addItems(
        {QStringLiteral("1,0"), QStringLiteral("1,25"), QStringLiteral("1,5"), QStringLiteral("2,0")});
    cbLineSpace->setCurrentIndex(1);
    grid->addWidget(cbLineSpace, 2, 1, 1, 2);
    lTextInput = new QLabel(tr("Text eingeben"), tab);
    lTextInput->setObjectName(QStringLiteral("lTextInput"));
    grid->addWidget(lTextInput, 3, 0);
    mFixedText = new QPlainTextEdit(tab);
    mFixedText->setObjectName(QStringLiteral("mFixedText"));
    mFixedText->setFixedHeight(52);
    grid->addWidget(mFixedText, 3, 1, 1, 2);
    bChooseImage = pushButton(tab, "bChooseImage", tr("Bild wählen"));
    grid->addWidget(bChooseImage, 4, 0);
    imgLogo = new QLabel(tab);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(120, 52);
    imgLogo->setScaledContents(true);
    grid->addWidget(imgLogo, 4, 1, 1, 2);
    for (QWidget *hidden : {static_cast<QWidget *>(lTextInput), static_cast<QWidget *>(mFixedText),
             static_cast<QWidget *>(bChooseImage), static_cast<QWidget *>(imgLogo)})
        hidden->hide();

    const QString lineCaptions[2] = {tr("Linie oben anzeigen"), tr("Linie unten anzeigen")};
    for (int i = 0; i < 2; ++i) {
        auto *box = new QGroupBox(tab);
        auto *row = new QGridLayout(box);
        cbLine[std::size_t(i)] = new QCheckBox(lineCaptions[i], box);
        cbLine[std::size_t(i)]->setObjectName(
            i == 0 ? QStringLiteral("cbHeaderLine") : QStringLiteral("cbFooterLine"));
        row->addWidget(cbLine[std::size_t(i)], 0, 0, 1, 3);
        bLineColor[std::size_t(i)]
            = pushButton(box, i == 0 ? "bHeaderLineColor" : "bFooterLineColor", tr("Farbe wählen"));
        row->addWidget(bLineColor[std::size_t(i)], 1, 0);
        pLineColor[std::size_t(i)] = colourPanel(box, i == 0 ? "pHeaderLineColor" : "pFooterLineColor");
        row->addWidget(pLineColor[std::size_t(i)], 1, 1);
        row->addWidget(new QLabel(tr("Linienstärke"), box), 2, 0);
        seLineWidth[std::size_t(i)] = new QSpinBox(box);
        seLineWidth[std::size_t(i)]->setObjectName(
            i == 0 ? QStringLiteral("seHeaderLineWidth") : QStringLiteral("seFooterLineWidth"));
        seLineWidth[std::size_t(i)]->setRange(1, 10);
        row->addWidget(seLineWidth[std::size_t(i)], 2, 1);
        grid->addWidget(box, 5 + i, 0, 1, 3);
        bLineColor[std::size_t(i)]->setEnabled(false);
        seLineWidth[std::size_t(i)]->setEnabled(false);
        QPalette palette = pLineColor[std::size_t(i)]->palette();
        palette.setColor(QPalette::Window, Qt::lightGray);
        pLineColor[std::size_t(i)]->setPalette(palette);
    }
    cbSaveAsDefault = new QCheckBox(tr("Diese Kopf- und Fußzeile als Standard übernehmen"), tab);
    cbSaveAsDefault->setObjectName(QStringLiteral("cbSaveAsDefault"));
    grid->addWidget(cbSaveAsDefault, 7, 0, 1, 3);
    grid->setRowStretch(8, 1);
}

void TLayoutDesignerExtended::buildPageTab(QWidget *tab)
{
    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("Überschrift"), tab), 0, 0);
    bNewHeading = pushButton(tab, "bNewHeading", tr("Neu"));
    grid->addWidget(bNewHeading, 0, 1);
    grid->addWidget(new QLabel(tr("Text"), tab), 1, 0);
    bTextFont = pushButton(tab, "bTextFont", tr("Abc"));
    grid->addWidget(bTextFont, 1, 1);
    lTextFont = new QLabel(QStringLiteral("Tahoma, 12pt"), tab);
    lTextFont->setObjectName(QStringLiteral("lTextFont"));
    lTextFont->setMinimumWidth(120);
    grid->addWidget(lTextFont, 1, 2);
    grid->addWidget(new QLabel(tr("Bild"), tab), 2, 0);
    bNewImage = pushButton(tab, "bNewImage", tr("Neu"));
    grid->addWidget(bNewImage, 2, 1);

    auto *orientation = new QGroupBox(tr("Ausrichtung"), tab);
    auto *orientationRow = new QGridLayout(orientation);
    rbLandscape = new QRadioButton(tr("Querformat"), orientation);
    rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    rbPortrait = new QRadioButton(tr("Hochformat"), orientation);
    rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    auto *orientationGroup = new QButtonGroup(orientation);
    orientationGroup->addButton(rbLandscape);
    orientationGroup->addButton(rbPortrait);
    orientationRow->addWidget(rbLandscape, 0, 0);
    orientationRow->addWidget(rbPortrait, 0, 1);
    cbProportional = new QCheckBox(tr("Proportional"), orientation);
    cbProportional->setObjectName(QStringLiteral("cbProportional"));
    orientationRow->addWidget(cbProportional, 1, 0);
    auto *ratios = new QWidget(orientation);
    auto *ratioRow = new QHBoxLayout(ratios);
    ratioRow->setContentsMargins(0, 0, 0, 0);
    rb23 = new QRadioButton(QStringLiteral("2:3"), ratios);
    rb23->setObjectName(QStringLiteral("rb23"));
    rb43 = new QRadioButton(QStringLiteral("4:3"), ratios);
    rb43->setObjectName(QStringLiteral("rb43"));
    rb23->setChecked(true);
    ratioRow->addWidget(rb23);
    ratioRow->addWidget(rb43);
    orientationRow->addWidget(ratios, 1, 1);
    grid->addWidget(orientation, 3, 0, 1, 3);

    auto *captionLabel = new QLabel(tr("Zeilenanzahl Bildunterschrift"), tab);
    grid->addWidget(captionLabel, 4, 0, 1, 2);
    seCaptionLines = new QSpinBox(tab);
    seCaptionLines->setObjectName(QStringLiteral("seCaptionLines"));
    seCaptionLines->setRange(1, 6);
    seCaptionLines->setValue(3);
    // Changed by its buttons only.
    seCaptionLines->findChild<QLineEdit *>()->setReadOnly(true);
    grid->addWidget(seCaptionLines, 4, 2);
    grid->addWidget(new QLabel(tr("Layout-Name"), tab), 5, 0);
    eLayoutName = new QLineEdit(tab);
    eLayoutName->setObjectName(QStringLiteral("eLayoutName"));
    eLayoutName->setEnabled(false);
    grid->addWidget(eLayoutName, 5, 1, 1, 2);
    bDelete = pushButton(tab, "bDelete", tr("Selektiertes ") + QLatin1Char('\n') + tr("Element löschen"));
    bDelete->setMinimumHeight(44);
    grid->addWidget(bDelete, 6, 0, 1, 3);
    grid->setRowStretch(7, 1);
}

QWidget *TLayoutDesignerExtended::buildStepPanel()
{
    auto *panel = new QGroupBox(this);
    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(tr("Schrittweite"), panel), 0, 0);
    sbStep05 = toolButton(panel, "sbStep05", tr("0,5 mm"), true);
    sbStep1 = toolButton(panel, "sbStep1", tr("1 mm"), true);
    sbStep5 = toolButton(panel, "sbStep5", tr("5 mm"), true);
    auto *steps = new QButtonGroup(panel);
    for (QToolButton *b : {sbStep05, sbStep1, sbStep5})
        steps->addButton(b);
    sbStep1->setChecked(true);
    grid->addWidget(sbStep05, 0, 1);
    grid->addWidget(sbStep1, 0, 2);
    grid->addWidget(sbStep5, 0, 3);
    sbPosition = toolButton(panel, "sbPosition", tr("Position"), true);
    sbDimensions = toolButton(panel, "sbDimensions", tr("Abmessungen"), true);
    auto *modes = new QButtonGroup(panel);
    modes->addButton(sbPosition);
    modes->addButton(sbDimensions);
    sbPosition->setChecked(true);
    grid->addWidget(sbPosition, 1, 0, 1, 2);
    grid->addWidget(sbDimensions, 1, 2, 1, 2);
    const char *names[8]
        = {"sbLeft", "sbRight", "sbUp", "sbDown", "sbWider", "sbNarrower", "sbTaller", "sbLower"};
    const QString captions[8] = {QStringLiteral("←"), QStringLiteral("→"), QStringLiteral("↑"),
        QStringLiteral("↓"), tr("breiter"), tr("schmaler"), tr("höher"), tr("niedriger")};
    for (int i = 0; i < 8; ++i) {
        stepButtons[std::size_t(i)] = toolButton(panel, names[i], captions[i], false);
        stepButtons[std::size_t(i)]->setEnabled(i < 4);
        grid->addWidget(stepButtons[std::size_t(i)], 2 + i / 4, i % 4);
    }
    const char *valueNames[4] = {"lValueX", "lValueY", "lValueB", "lValueH"};
    const char *valueCaptions[4] = {"X =", "Y =", "B =", "H ="};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QLatin1StringView(valueCaptions[i]), panel), 4 + i, 0);
        valueLabels[std::size_t(i)] = new QLabel(QStringLiteral("0,0"), panel);
        valueLabels[std::size_t(i)]->setObjectName(QLatin1StringView(valueNames[i]));
        valueLabels[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(valueLabels[std::size_t(i)], 4 + i, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("mm"), panel), 4 + i, 3);
    }
    return panel;
}

void TLayoutDesignerExtended::connectControls()
{
    const auto click = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, f); };
    click(sbStep05, [this] { m_model.StepSize = 1; });
    click(sbStep1, [this] { m_model.StepSize = 2; });
    click(sbStep5, [this] { m_model.StepSize = 10; });
    const auto mode = [this](bool position) {
        for (int i = 0; i < 8; ++i)
            stepButtons[std::size_t(i)]->setEnabled((i < 4) == position);
    };
    click(sbPosition, [mode] { mode(true); });
    click(sbDimensions, [mode] { mode(false); });
    for (int i = 0; i < 8; ++i)
        click(stepButtons[std::size_t(i)], [this, i] { Step(MStep(i)); });
    click(bNewHeading, [this] { NewHeading(); });
    click(bNewImage, [this] { NewImage(); });
    click(bTextFont, [this] { ChooseTextFont(); });
    click(bHeaderFooterFont, [this] { ChooseHeaderFooterFont(); });
    click(bChooseImage, [this] { ChooseImage(); });
    click(bDelete, [this] { DeleteSelected(); });
    click(rbLandscape, [this] {
        if (TKQPageElementImage *image = m_model.selectedImage();
            image && image->Orientation == TKQOrientation::Portrait)
            SwapOrientation();
    });
    click(rbPortrait, [this] {
        if (TKQPageElementImage *image = m_model.selectedImage();
            image && image->Orientation == TKQOrientation::Landscape)
            SwapOrientation();
    });
    click(rb43, [this] { RatioChosen(true); });
    click(rb23, [this] { RatioChosen(false); });
    click(cbProportional, [this] { ProportionalClicked(); });
    connect(seCaptionLines, &QSpinBox::valueChanged, this, [this](int n) {
        if (!m_filling && m_model.selectedImage())
            SetCaptionLineCount(n);
    });
    connect(cbLineSpace, &QComboBox::activated, this, [this] { LineSpaceChanged(); });
    connect(cbElementType, &QComboBox::activated, this, [this] { ElementTypeChanged(); });
    connect(mFixedText, &QPlainTextEdit::textChanged, this, [this] {
        TKQHeaderFooterElement *item = m_model.selectedItem();
        if (m_filling || !item)
            return;
        item->FixedData = mFixedText->toPlainText();
        m_model.lHeaderFooterChanged = true;
    });
    for (int i = 0; i < 2; ++i) {
        connect(cbLine[std::size_t(i)], &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_filling)
                LineChecked(i, on);
        });
        click(bLineColor[std::size_t(i)], [this, i] { ChooseLineColor(i); });
        connect(seLineWidth[std::size_t(i)], &QSpinBox::valueChanged, this, [this, i] {
            if (!m_filling)
                LineWidthChanged(i);
        });
    }
    connect(eLayoutName, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            m_model.lPageLayoutChanged = true;
    });
    connect(cbSaveAsDefault, &QCheckBox::toggled, this, [this](bool on) { m_model.lSaveAsDefault = on; });
    click(bSave, [this] { Save(); });
    click(bCancel, [this] { done(kAbort); });
}

void TLayoutDesignerExtended::SetLayout(TKQLayout *Layout, bool NameChanged)
{
    lLayout = Layout;
    if (!Layout)
        return;
    m_filling = true;
    TKQPageElementLine *lines[2] = {Layout->HeaderLine, Layout->FooterLine};
    for (int i = 0; i < 2; ++i) {
        if (!lines[i])
            continue;
        cbLine[std::size_t(i)]->setChecked(true);
        QPalette palette = pLineColor[std::size_t(i)]->palette();
        palette.setColor(QPalette::Window, toQColor(lines[i]->Color));
        pLineColor[std::size_t(i)]->setPalette(palette);
        bLineColor[std::size_t(i)]->setEnabled(true);
        seLineWidth[std::size_t(i)]->setEnabled(true);
        seLineWidth[std::size_t(i)]->setValue(std::clamp(lines[i]->Height, 1, 10));
    }
    if (!Layout->Name.isEmpty()) {
        eLayoutName->setEnabled(true);
        eLayoutName->setText(Layout->Name);
    }
    m_filling = false;
    m_model.load(*Layout, NameChanged);
    Preview->update();
}

void TLayoutDesignerExtended::keyPressEvent(QKeyEvent *event)
{
    if (DesignerKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

bool TLayoutDesignerExtended::ControlHasFocus() const
{
    QWidget *focused = QApplication::focusWidget();
    return focused && focused != this && isAncestorOf(focused);
}

bool TLayoutDesignerExtended::DesignerKey(int key)
{
    if ((!m_model.SelectedElement && m_model.SelectedHeaderFooterItem < 0) || ControlHasFocus())
        return false;
    const bool position = sbPosition->isChecked();
    switch (key) {
    case Qt::Key_Left:
        Step(position ? MStep::Left : MStep::Narrower);
        return true;
    case Qt::Key_Up:
        Step(position ? MStep::Up : MStep::Taller);
        return true;
    case Qt::Key_Right:
        Step(position ? MStep::Right : MStep::Wider);
        return true;
    case Qt::Key_Down:
        Step(position ? MStep::Down : MStep::Lower);
        return true;
    case Qt::Key_Delete:
        DeleteSelected();
        return true;
    default:
        return false;
    }
}

void TLayoutDesignerExtended::Save()
{
    if (eLayoutName->isEnabled() && eLayoutName->text().isEmpty()) {
        prompt().message(tr("Layout muss Namen besitzen!"), windowTitle(), MPromptIcon::Error,
            QMessageBox::Ok, QMessageBox::Ok, this);
        return;
    }
    if (!lLayout)
        return;
    lLayout->Name = eLayoutName->text();
    lLayout->HeaderFooterChanged = false;
    lLayout->PageLayoutChanged = false;
    const auto ask = [this](bool changed, const QString &question, bool &stay) {
        if (!changed)
            return false;
        const auto answer = prompt().message(question, windowTitle(), MPromptIcon::Question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, this);
        stay = stay || (answer != QMessageBox::Yes && answer != QMessageBox::No);
        return answer == QMessageBox::Yes;
    };
    bool stay = false;
    // The page question is asked even after a Cancel of the first.
    const bool headerFooter = ask(m_model.lHeaderFooterChanged,
        tr("Sollen die Änderungen an Kopf- und Fußzeile gespeichert werden?"), stay);
    const bool pageLayout
        = ask(m_model.lPageLayoutChanged, tr("Sollen die Änderungen am Layout gespeichert werden?"), stay);
    m_model.commit(*lLayout, headerFooter, pageLayout);
    if (!stay)
        done(QDialog::Accepted);
}

} // namespace photodoc
