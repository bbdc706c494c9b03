#include "formdesigner/cells/CellPanel.h"

#include "app/input/InkWindow2.h"
#include "app/input/TabletEdit2.h"
#include "app/input/TabletMemo2.h"
#include "formdesigner/cells/BoxControls.h"
#include "formdesigner/cells/CellKinds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QToolButton>

namespace {
QString gProgramFolder;

void setTextColor(QWidget &widget, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colorFromTColor(color));
    palette.setColor(QPalette::Text, colorFromTColor(color));
    widget.setPalette(palette);
}
} // namespace

void twCellPanel::setProgramFolder(const QString &folder)
{
    gProgramFolder = folder;
}

twCellPanel::twCellPanel(twCellElement &cell, QWidget *parent) : QFrame(parent), lCell(&cell)
{
    setObjectName(QStringLiteral("CellPanel"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    buildLabel();
    switch (cell.CellType()) {
    case twQFTyp::qftypEingabe:
        buildEdit();
        break;
    case twQFTyp::qftypAuswahl:
        buildCombobox();
        break;
    case twQFTyp::qftypCheckbox:
    case twQFTyp::qftypRadiobutton:
        buildFlow();
        break;
    case twQFTyp::qftypMultimedia:
        buildMedia();
        break;
    default:
        break;
    }
    applyLook(false, 0);
}

void twCellPanel::detach()
{
    lCell = nullptr;
    const auto children = findChildren<QObject *>();
    for (QObject *child : children)
        child->blockSignals(true);
}

void twCellPanel::buildLabel()
{
    if (lCell->layout().label.isNull())
        return;
    lLabel = new QLabel(lCell->Name(), this);
    lLabel->setObjectName(QStringLiteral("CaptionLabel"));
    lLabel->installEventFilter(this);
}

void twCellPanel::installNextCellKeys(QWidget *field)
{
    field->installEventFilter(this);
}

void twCellPanel::buildEdit()
{
    auto *cell = static_cast<twCellElementEdit *>(lCell);
    if (cell->LineCount() <= 1) {
        auto *edit = new twTabletEdit2(this);
        edit->setText(cell->EditText());
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!lCell)
                return;
            static_cast<twCellElementEdit *>(lCell)->setEditText(text);
            lCell->CellValueChanged();
        });
        installNextCellKeys(edit);
        lField = edit;
    } else {
        auto *memo = new twTabletMemo2(this);
        memo->setPlainText(QString(cell->EditText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo]() {
            if (!lCell)
                return;
            static_cast<twCellElementEdit *>(lCell)->setEditText(
                memo->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
            lCell->CellValueChanged();
        });
        lField = memo;
    }
    lField->setObjectName(QStringLiteral("CellEdit"));
    // A system field shows what the program fills in.
    if (!cell->SystemType().isEmpty()) {
        if (auto *line = qobject_cast<QLineEdit *>(lField))
            line->setReadOnly(true);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(lField))
            text->setReadOnly(true);
    }
}

void twCellPanel::buildCombobox()
{
    auto *cell = static_cast<twCellElementCombobox *>(lCell);
    auto *combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("CellCombobox"));
    combo->addItems(cell->ItemNames());
    combo->setCurrentIndex(cell->selected());
    combo->installEventFilter(this);
    connect(combo, &QComboBox::activated, this, [this](int index) {
        if (!lCell)
            return;
        static_cast<twCellElementCombobox *>(lCell)->setSelected(index);
        lCell->CellValueChanged();
    });
    lField = combo;
}

void twCellPanel::buildFlow()
{
    lInner = new QWidget(this);
    lInner->setObjectName(QStringLiteral("InnerFlowPanel"));
    const bool isCheck = lCell->CellType() == twQFTyp::qftypCheckbox;
    QStringList names;
    QString freeText;
    bool hasEdit = false;
    if (isCheck) {
        auto *cell = static_cast<twCellElementCheckboxFlow *>(lCell);
        names = cell->CheckBoxNames();
        freeText = cell->EditText();
        hasEdit = cell->HasEdit();
    } else {
        auto *cell = static_cast<twCellElementRadiobuttonFlow *>(lCell);
        names = cell->RadioButtonNames();
        freeText = cell->EditText();
        hasEdit = cell->HasEdit();
    }
    for (int i = 0; i < names.size(); ++i) {
        mBoxControl *box = isCheck ? static_cast<mBoxControl *>(new mCheckBox(lInner))
                                   : static_cast<mBoxControl *>(new mRadioButton(lInner));
        box->setCBCaption(names.at(i));
        box->setBorderLeft(5);
        box->setBorderTop(5);
        connect(box, &mBoxControl::clicked, this, &twCellPanel::flowClicked);
        lBoxes.append(box);
    }
    if (hasEdit) {
        auto *edit = new twTabletEdit2(lInner);
        edit->setObjectName(QStringLiteral("FreeTextEdit"));
        edit->setText(freeText);
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!lCell)
                return;
            if (lCell->CellType() == twQFTyp::qftypCheckbox)
                static_cast<twCellElementCheckboxFlow *>(lCell)->setEditText(text);
            else
                static_cast<twCellElementRadiobuttonFlow *>(lCell)->setEditText(text);
            lCell->CellValueChanged();
        });
        installNextCellKeys(edit);
        lFreeEdit = edit;
    }
}

void twCellPanel::flowClicked(mBoxControl *sender)
{
    if (!lCell)
        return;
    if (!lCell->Enabled()) {
        lCell->onClick();
        return;
    }
    if (lCell->CellType() == twQFTyp::qftypCheckbox) {
        auto *cell = static_cast<twCellElementCheckboxFlow *>(lCell);
        for (int i = 0; i < lBoxes.size(); ++i)
            cell->setCheckBoxMode(i, lBoxes.at(i)->Checked());
    } else {
        auto *cell = static_cast<twCellElementRadiobuttonFlow *>(lCell);
        const int clicked = int(lBoxes.indexOf(sender));
        if (clicked >= 0)
            cell->setSelected(clicked);
        for (int i = 0; i < lBoxes.size(); ++i)
            lBoxes.at(i)->setChecked(cell->isButtonChecked(i));
    }
    twCellElement *cell = lCell;
    cell->onClick();
    cell->CellValueChanged();
}

void twCellPanel::buildMedia()
{
    auto *cell = static_cast<twCellElementMultimedia *>(lCell);
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("RecordButton"));
    const QString glyph
        = QDir(gProgramFolder).filePath(twCellElementMultimedia::glyphFile(cell->MultimediaType()));
    QPixmap pixmap(glyph);
    if (!pixmap.isNull()) {
        // Two glyphs side by side: the first is the normal one.
        button->setIcon(QIcon(pixmap.copy(0, 0, pixmap.width() / 2, pixmap.height())));
    } else {
        static const char *const letters[] = {"A", "V", "F", "S"};
        button->setText(QLatin1String(letters[static_cast<int>(cell->MultimediaType())]));
    }
    static const char *const hints[] = {QT_TRANSLATE_NOOP("twCellPanel", "Audio aufnehmen"),
        QT_TRANSLATE_NOOP("twCellPanel", "Video aufnehmen"), QT_TRANSLATE_NOOP("twCellPanel", "Foto anlegen"),
        QT_TRANSLATE_NOOP("twCellPanel", "Skizze anlegen")};
    button->setToolTip(QCoreApplication::translate("twCellPanel", hints[static_cast<int>(cell->MultimediaType())]));
    connect(button, &QToolButton::clicked, this, [this]() {
        if (!lCell)
            return;
        auto *media = static_cast<twCellElementMultimedia *>(lCell);
        media->recordAction(window());
        if (lCell && lFileLabel)
            lFileLabel->setText(media->fileLabelText());
    });
    lField = button;
    lFileLabel = new QLabel(cell->fileLabelText(), this);
    lFileLabel->setObjectName(QStringLiteral("FileLabel"));
}

void twCellPanel::applyLook(bool selected, unsigned int selectionColor)
{
    if (!lCell)
        return;
    const MCellLayout &layout = lCell->layout();
    const bool banded
        = lCell->CellType() != twQFTyp::qftypUeberschrift && lCell->CellType() != twQFTyp::qftypLeerzeile;
    const TColor background = selected ? selectionColor : (banded ? lCell->BandColor() : lCell->BackColor());
    // A style sheet, since the grid's own style sheet overrides palettes.
    setStyleSheet(
        QStringLiteral("#CellPanel { background-color: %1; }").arg(colorFromTColor(background).name()));
    if (lLabel) {
        lLabel->setFont(lCell->LabelFont().toQFont());
        setTextColor(*lLabel, lCell->LabelFont().Color);
        lLabel->setText(lCell->Name());
        lLabel->setGeometry(layout.label);
    }
    const QFont controlFont = lCell->ControlTextFont().toQFont();
    if (lField) {
        lField->setGeometry(layout.field);
        lField->setEnabled(lCell->Enabled());
        if (!qobject_cast<QToolButton *>(lField))
            lField->setFont(controlFont);
    }
    if (lInner) {
        lInner->setGeometry(layout.innerPanel);
        for (int i = 0; i < lBoxes.size() && i < layout.boxes.size(); ++i) {
            mBoxControl *box = lBoxes.at(i);
            box->setBoxFont(lCell->ControlTextFont());
            box->setGeometry(layout.boxes.at(i));
            box->label()->resize(
                qMax(layout.boxes.at(i).width() - box->label()->x(), 1), box->label()->height());
            box->setBoxEnabled(lCell->Enabled());
            if (lCell->CellType() == twQFTyp::qftypCheckbox)
                box->setChecked(static_cast<twCellElementCheckboxFlow *>(lCell)->CheckBoxMode(i));
            else
                box->setChecked(static_cast<twCellElementRadiobuttonFlow *>(lCell)->isButtonChecked(i));
        }
        if (lFreeEdit) {
            lFreeEdit->setGeometry(layout.freeEdit);
            lFreeEdit->setFont(controlFont);
            lFreeEdit->setEnabled(lCell->Enabled());
        }
    }
    if (lFileLabel) {
        lFileLabel->setGeometry(layout.fileLabel);
        lFileLabel->setFont(controlFont);
        setTextColor(*lFileLabel, lCell->ControlTextFont().Color);
        lFileLabel->setText(static_cast<twCellElementMultimedia *>(lCell)->fileLabelText());
    }
}

QWidget *twCellPanel::activeEdit() const
{
    if (lFreeEdit)
        return lFreeEdit;
    if (lCell && lCell->CellType() == twQFTyp::qftypEingabe)
        return lField;
    return nullptr;
}

void twCellPanel::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    if (lCell)
        lCell->onClick();
}

bool twCellPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (!lCell)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && (watched == lLabel || watched == lField)) {
        lCell->onClick();
        return false;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            lCell->SelectNextCell(
                key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Down) {
            lCell->SelectNextCell(true);
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Up) {
            lCell->SelectNextCell(false);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
