#include "engine/control/forms/KoordinateneingabeDlg.h"

#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

void TAdaptedEdit::keyPressEvent(QKeyEvent *event)
{
    // The dialog sees these first.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape
        || (key == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier))) {
        event->ignore();
        return;
    }
    const QString text = event->text();
    if (event->key() != Qt::Key_Backspace && text.size() == 1 && text.at(0).isPrint()
        && !twValueEntry::acceptsChar(this->text(), text.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TKoordinateneingabeDlg::TKoordinateneingabeDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KoordinateneingabeDlg"));
    setWindowTitle(tr("Wert eingeben"));

    NumEdit = new TAdaptedEdit(this);
    NumEdit->setObjectName(QStringLiteral("NumEdit"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(16);
    font.setBold(true);
    NumEdit->setFont(font);
    NumEdit->setStyleSheet(QStringLiteral("QLineEdit { color: navy; background: white; }"));
    NumEdit->setMinimumWidth(180);

    PMLabel1 = new QLabel(this);
    PMLabel1->setObjectName(QStringLiteral("PMLabel1"));
    PMLabel1->setFont(font);
    PMLabel1->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid grey; background: white; padding: 0 4px; }"));
    PMLabel1->hide();

    UnitLabel = new QLabel(twUnitTrafo::CurrUnitStr(), this);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    UnitLabel->setFont(font);

    QString hint;
    if (const vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance())
        if (const TImageEnVect *surface = facade->PaintBox())
            hint = surface->MouseHint();
    CursorValueLabel = new QLabel(tr("Cursorwert") + QLatin1Char(' ') + hint, this);
    CursorValueLabel->setObjectName(QStringLiteral("CursorValueLabel"));

    Panel8 = new QPushButton(QStringLiteral("ENTER"), this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setAutoDefault(false);
    Panel7 = new QPushButton(QStringLiteral("ESC"), this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setAutoDefault(false);
    connect(Panel8, &QPushButton::clicked, this, &QDialog::accept);
    connect(Panel7, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(PMLabel1, 0, 0);
    grid->addWidget(NumEdit, 0, 1);
    grid->addWidget(UnitLabel, 0, 2);
    grid->addWidget(CursorValueLabel, 1, 0, 1, 3);
    grid->addWidget(Panel8, 2, 1);
    grid->addWidget(Panel7, 2, 2);
    setFirstKey(QChar());
}

void TKoordinateneingabeDlg::setFirstKey(QChar key)
{
    m_firstKey = key;
    m_entry.start(key);
    NumEdit->setText(m_entry.text());
    NumEdit->setCursorPosition(m_entry.caret() - 1);
    showSign();
    NumEdit->setFocus();
}

void TKoordinateneingabeDlg::showSign()
{
    const QString sign = m_entry.sign();
    PMLabel1->setText(sign);
    PMLabel1->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid grey; background: white; padding: 0 4px; color: %1; }")
            .arg(sign == QLatin1String("+") ? QStringLiteral("red") : QStringLiteral("navy")));
    PMLabel1->setVisible(!sign.isEmpty());
}

double TKoordinateneingabeDlg::getLength() const
{
    twValueEntry entry = m_entry;
    entry.setText(NumEdit->text());
    return entry.getLength();
}

void TKoordinateneingabeDlg::tryAccept()
{
    m_entry.setText(NumEdit->text());
    if (m_entry.canAccept())
        accept();
}

void TKoordinateneingabeDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tryAccept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Plus:
        if (event->modifiers() & Qt::KeypadModifier) {
            m_entry.setSign(QStringLiteral("+"));
            showSign();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
