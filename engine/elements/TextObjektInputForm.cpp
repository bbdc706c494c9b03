#include "engine/elements/TextObjektInputForm.h"

#include "common/system/Prompt.h"

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Item data role of the element mark.
constexpr int ElementMarkRole = Qt::UserRole + 1;

std::unique_ptr<TvxTextObjektInputForm> &theForm()
{
    static std::unique_ptr<TvxTextObjektInputForm> form;
    return form;
}

} // namespace

TvxTextObjektInputForm *getTextObjektInputForm()
{
    return theForm().get();
}

TvxTextObjektInputForm *CreateTextObjektInputForm()
{
    if (!theForm())
        theForm() = std::make_unique<TvxTextObjektInputForm>();
    return theForm().get();
}

void FreeTextObjektInputForm()
{
    theForm().reset();
}

TvxTextObjektInputForm::TvxTextObjektInputForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("vxTextObjektInputForm"));
    setWindowTitle(tr(" Text"));
    buildLayout();
    connectControls();
}

void TvxTextObjektInputForm::buildLayout()
{
    auto *main = new QVBoxLayout(this);
    main->addWidget(new QLabel(tr("Text eingeben"), this));

    auto *input = new QGroupBox(tr("Eingabe"), this);
    auto *inputLayout = new QVBoxLayout(input);
    auto makeBox = [&](const char *name) {
        auto *box = new QComboBox(input);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(320);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        inputLayout->addWidget(box);
        return box;
    };
    TextCB = makeBox("TextCB");
    Text2CB = makeBox("Text2CB");
    main->addWidget(input);

    auto *options = new QHBoxLayout;
    auto *fonts = new QGroupBox(tr("Schriftart"), this);
    auto *fontLayout = new QVBoxLayout(fonts);
    const char *fontNames[3] = {"ArialRB", "VerdanaRB", "TimesNewRomanRB"};
    for (int i = 0; i < 3; ++i) {
        fontButtons[i] = new QRadioButton(twTextInputModel::FontNames()[i], fonts);
        fontButtons[i]->setObjectName(QLatin1String(fontNames[i]));
        fontLayout->addWidget(fontButtons[i]);
    }
    options->addWidget(fonts);

    auto *sizes = new QGroupBox(tr("Schriftgröße"), this);
    auto *sizeLayout = new QVBoxLayout(sizes);
    auto *stepper = new QHBoxLayout;
    TextHeightL = new QLabel(sizes);
    TextHeightL->setObjectName(QStringLiteral("TextHeightL"));
    TEXTDOWNSB = new QToolButton(sizes);
    TEXTDOWNSB->setObjectName(QStringLiteral("TEXTDOWNSB"));
    TEXTDOWNSB->setText(QStringLiteral("-"));
    TEXTUPSB = new QToolButton(sizes);
    TEXTUPSB->setObjectName(QStringLiteral("TEXTUPSB"));
    TEXTUPSB->setText(QStringLiteral("+"));
    stepper->addWidget(TextHeightL, 1);
    stepper->addWidget(TEXTDOWNSB);
    stepper->addWidget(TEXTUPSB);
    sizeLayout->addLayout(stepper);
    const QString sizeTexts[3] = {tr("klein"), tr("mittel"), tr("groß")};
    const char *sizeNames[3] = {"KleinRB", "MittelRB", "GrossRB"};
    for (int i = 0; i < 3; ++i) {
        sizeButtons[i] = new QRadioButton(sizeTexts[i], sizes);
        sizeButtons[i]->setObjectName(QLatin1String(sizeNames[i]));
        sizeLayout->addWidget(sizeButtons[i]);
    }
    options->addWidget(sizes);
    main->addLayout(options);

    auto *buttons = new QHBoxLayout;
    SchriftBtn = new QPushButton(tr("Schrift"), this);
    SchriftBtn->setObjectName(QStringLiteral("SchriftBtn"));
    PlaceBtn = new QPushButton(tr("OK"), this);
    PlaceBtn->setObjectName(QStringLiteral("PlaceBtn"));
    PlaceBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton *b : {SchriftBtn, PlaceBtn, CancelBtn})
        b->setAutoDefault(false);
    buttons->addWidget(SchriftBtn);
    buttons->addStretch(1);
    buttons->addWidget(PlaceBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);
}

void TvxTextObjektInputForm::connectControls()
{
    connect(PlaceBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchriftBtn, &QPushButton::clicked, this, &TvxTextObjektInputForm::runFontDialog);
    connect(TEXTUPSB, &QToolButton::clicked, this, [this] {
        m_model.raiseSize();
        showSize();
    });
    connect(TEXTDOWNSB, &QToolButton::clicked, this, [this] {
        m_model.lowerSize();
        showSize();
    });
    MTextDialogHooks::Hook MTextDialogHooks::*const fontHooks[3] = {&MTextDialogHooks::OnFontArial,
        &MTextDialogHooks::OnFontVerdana, &MTextDialogHooks::OnFontTimesNewRoman};
    MTextDialogHooks::Hook MTextDialogHooks::*const sizeHooks[3] = {&MTextDialogHooks::OnTextSizeKlein,
        &MTextDialogHooks::OnTextSizeMittel, &MTextDialogHooks::OnTextSizeGross};
    for (int i = 0; i < 3; ++i) {
        connect(fontButtons[i], &QRadioButton::clicked, this, [this, hook = fontHooks[i]] {
            if (hooks.*hook)
                (hooks.*hook)(this);
        });
        connect(sizeButtons[i], &QRadioButton::clicked, this, [this, hook = sizeHooks[i]] {
            if (hooks.*hook)
                (hooks.*hook)(this);
        });
    }
}

QString TvxTextObjektInputForm::Text() const
{
    return TextCB->currentText();
}

QString TvxTextObjektInputForm::Text2() const
{
    return Text2CB->currentText();
}

void TvxTextObjektInputForm::setTextHeight(int Nr)
{
    if (Nr >= 0 && Nr < 3)
        sizeButtons[Nr]->setChecked(true);
}

void TvxTextObjektInputForm::showSize()
{
    TextHeightL->setText(m_model.sizeLabel());
}

void TvxTextObjektInputForm::refill(QComboBox *box)
{
    const QString typed = box->currentText();
    box->clear();
    for (const MTextItem &item : m_model.items()) {
        box->addItem(item.text);
        if (item.elementMark) {
            const int i = box->count() - 1;
            box->setItemData(i, true, ElementMarkRole);
            box->setItemData(i, QColor(0xC0, 0xC0, 0xC0), Qt::BackgroundRole);
        }
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    box->setEditText(typed);
}

void TvxTextObjektInputForm::refillBoth()
{
    refill(TextCB);
    refill(Text2CB);
}

bool TvxTextObjektInputForm::Execute(bool bCLear)
{
    if (bFirstCalled) {
        m_font = QFont(QStringLiteral("Arial"));
        m_font.setPointSize(12);
        bFirstCalled = false;
    }
    m_model.beginExecute(bCLear);
    const int font = twTextInputModel::fontIndex(m_model.FontName());
    if (font >= 0)
        fontButtons[font]->setChecked(true);
    showSize();
    refillBoth();
    const int result = prompt().execDialog(*this);
    return result == QDialog::Accepted && !TextCB->currentText().isEmpty();
}

void TvxTextObjektInputForm::takeOverTexts()
{
    for (QComboBox *box : {TextCB, Text2CB}) {
        const QString text = box->currentText();
        if (text.isEmpty())
            return;
        const int found = box->findText(text);
        const bool marked = found >= 0 && box->itemData(found, ElementMarkRole).toBool();
        switch (m_model.takeOver(text, marked)) {
        case twTextInputModel::TakeOver::AlreadyRecent:
            // Selecting a text the box does not list would clear it.
            if (found >= 0)
                box->setCurrentIndex(found);
            break;
        case twTextInputModel::TakeOver::ElementText:
            break;
        case twTextInputModel::TakeOver::Inserted:
            refill(box);
            break;
        }
    }
}

void TvxTextObjektInputForm::runFontDialog()
{
    QFontDialog FD(m_font, this);
    FD.setObjectName(QStringLiteral("FD"));
    FD.setOption(QFontDialog::DontUseNativeDialog);
    if (prompt().execDialog(FD) != QDialog::Accepted)
        return;
    m_font = FD.currentFont();
    const QString typed = TextCB->currentText();
    refillBoth();
    TextCB->setEditText(typed);
}

void TvxTextObjektInputForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    TextCB->setFocus();
    auto noneChecked = [](QRadioButton *const(&group)[3]) {
        return !group[0]->isChecked() && !group[1]->isChecked() && !group[2]->isChecked();
    };
    if (noneChecked(sizeButtons))
        sizeButtons[1]->setChecked(true);
    if (noneChecked(fontButtons))
        fontButtons[0]->setChecked(true);
}

bool TvxTextObjektInputForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool inBox = watched == TextCB || watched == Text2CB || watched == TextCB->lineEdit()
        || watched == Text2CB->lineEdit();
    if (!inBox || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeOverTexts();
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Delete:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
