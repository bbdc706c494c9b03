#include "formdesigner/cells/BoxControls.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

mBoxControl::mBoxControl(QAbstractButton *box, QWidget *parent)
    : QWidget(parent), lBox(box), lLabel(new QLabel(this))
{
    lBox->setParent(this);
    lBox->setAutoExclusive(false);
    resize(100, lLabel->sizeHint().height());
    lBox->setGeometry(0, 0, 18, lLabel->sizeHint().height());
    lLabel->setGeometry(21, 0, 79, lLabel->sizeHint().height());
    lLabel->installEventFilter(this);
    connect(lBox, &QAbstractButton::clicked, this, [this]() {
        if (!skipOnClick)
            emit clicked(this);
    });
}

bool mBoxControl::Checked() const
{
    return lBox->isChecked();
}

void mBoxControl::setChecked(bool checked)
{
    skipOnClick = true;
    lBox->setChecked(checked);
    skipOnClick = false;
}

QString mBoxControl::CBCaption() const
{
    return lLabel->text();
}

void mBoxControl::setCBCaption(const QString &caption)
{
    if (caption == lLabel->text())
        return;
    lLabel->setText(caption);
    resizeToContent();
}

int mBoxControl::BorderLeft() const
{
    return lBox->x();
}

void mBoxControl::setBorderLeft(int left)
{
    lBox->move(left, lBox->y());
    lLabel->move(lBox->geometry().right() + 1, lLabel->y());
    resizeToContent();
}

int mBoxControl::BorderTop() const
{
    return lBox->y();
}

void mBoxControl::setBorderTop(int top)
{
    lLabel->move(lLabel->x(), top);
    lBox->move(lBox->x(), top - 2);
    resizeToContent();
}

bool mBoxControl::boxEnabled() const
{
    return lBox->isEnabled();
}

void mBoxControl::setBoxEnabled(bool enabled)
{
    lBox->setEnabled(enabled);
}

void mBoxControl::setBoxFont(const MQFFont &font)
{
    if (font == lFont)
        return;
    lFont = font;
    lLabel->setFont(font.toQFont());
    QPalette palette = lLabel->palette();
    palette.setColor(QPalette::WindowText, colorFromTColor(font.Color));
    lLabel->setPalette(palette);
    resizeToContent();
}

void mBoxControl::resizeToContent()
{
    const int labelWidth = lLabel->sizeHint().width();
    const int labelHeight = qMax(lFont.Size, 1) * 2;
    lLabel->resize(labelWidth, labelHeight);
    lBox->resize(18, labelHeight);
    resize(BorderLeft() + lBox->width() + labelWidth, labelHeight + 2 * lLabel->y());
}

bool mBoxControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lLabel && event->type() == QEvent::MouseButtonPress) {
        if (lBox->isEnabled())
            lBox->click();
        else
            emit clicked(this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

mCheckBox::mCheckBox(QWidget *parent) : mBoxControl(new QCheckBox, parent)
{
    setObjectName(QStringLiteral("mCheckBox"));
}

mRadioButton::mRadioButton(QWidget *parent) : mBoxControl(new QRadioButton, parent)
{
    setObjectName(QStringLiteral("mRadioButton"));
}
