#include "engine/control/forms/PreviousNextButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QToolButton>

#include <stdexcept>

namespace {
vx09PreviousNextButton::ImageListRequest &imageListRequest()
{
    static vx09PreviousNextButton::ImageListRequest request;
    return request;
}
} // namespace

void vx09PreviousNextButton::setImageListRequest(ImageListRequest request)
{
    imageListRequest() = std::move(request);
}

vx09PreviousNextButton::vx09PreviousNextButton(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QStackedLayout(this);
    layout->setStackingMode(QStackedLayout::StackAll);
    lBackgroundImage = new QLabel(this);
    lBackgroundImage->setScaledContents(true);
    // The face is what the user sees as the button: a click on it, also
    // where the inner button does not reach, is the button's click.
    lBackgroundImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    lButton = new QToolButton(this);
    lButton->setAutoRaise(true);
    lButton->setContentsMargins(3, 3, 3, 3);
    lButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lButton->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"));
    layout->addWidget(lButton);
    layout->addWidget(lBackgroundImage);
    lButton->raise();
    connect(lButton, &QToolButton::clicked, this, [this] { emit OnClick(lButton); });
    applyMargins();
}

void vx09PreviousNextButton::setType(vx09PreviousNextButtontype type)
{
    lType = type;
    Repaint();
}

void vx09PreviousNextButton::setCaption(const QString &caption)
{
    lCaption = caption;
}

void vx09PreviousNextButton::setImageList(MBitmapList *list)
{
    lImageList = list;
    Repaint();
}

void vx09PreviousNextButton::setImageListUserNr(int nr)
{
    lImageListUserNr = nr;
    Repaint();
}

void vx09PreviousNextButton::SetEnabled(bool value)
{
    setEnabled(value);
    Repaint();
}

void vx09PreviousNextButton::Click()
{
    lButton->click();
}

void vx09PreviousNextButton::Repaint()
{
    refreshFace();
    update();
}

void vx09PreviousNextButton::mousePressEvent(QMouseEvent *event)
{
    m_pressedOnPanel = event->button() == Qt::LeftButton;
    event->accept();
}

void vx09PreviousNextButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressedOnPanel && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressedOnPanel = false;
    event->accept();
    if (click && isEnabled())
        Click();
}

void vx09PreviousNextButton::paintEvent(QPaintEvent *event)
{
    refreshFace();
    QWidget::paintEvent(event);
}

QString vx09PreviousNextButton::shownCaption() const
{
    return lButton->text();
}

QColor vx09PreviousNextButton::shownCaptionColor() const
{
    return lButton->palette().color(QPalette::ButtonText);
}

void vx09PreviousNextButton::refreshFace()
{
    if (!lImageList) {
        // The main form answers with setImageList, which paints again.
        if (const ImageListRequest &request = imageListRequest())
            request(this);
        return;
    }
    if (lButton->text() != lCaption) {
        lButton->setText(lCaption);
        lButton->setFont(font());
    }
    const bool enabled = isEnabled();
    if (lImageListUserNrpainted == lImageListUserNr && lBackgroundImageset == lType
        && lBackgroundImageEnabled == enabled)
        return;
    int face = 0;
    switch (lType) {
    case vx09PreviousNextButtontype::prevButton:
        face = 2;
        break;
    case vx09PreviousNextButtontype::nextButton:
        face = 4;
        break;
    case vx09PreviousNextButtontype::user:
        face = lImageListUserNr;
        break;
    default:
        break;
    }
    if (!enabled)
        ++face;
    m_shownFace = face < lImageList->count() ? face : -1;
    lBackgroundImage->setPixmap(lImageList->bitmap(face));
    QPalette palette = lButton->palette();
    const QColor colour = enabled ? this->palette().color(QPalette::WindowText) : QColor(0xC0, 0xC0, 0xC0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, colour);
    lButton->setPalette(palette);
    lBackgroundImageset = lType;
    lBackgroundImageEnabled = enabled;
    lImageListUserNrpainted = lImageListUserNr;
}

void vx09PreviousNextButton::setBackgroundImageMargins(int left, int right, int top, int bottom)
{
    const auto set = [this](int value, void (QMargins::*setter)(int)) {
        if (value < 0)
            throw std::out_of_range("background image margin below 0");
        (m_margins.*setter)(value);
        applyMargins();
    };
    set(left, &QMargins::setLeft);
    set(right, &QMargins::setRight);
    set(top, &QMargins::setTop);
    set(bottom, &QMargins::setBottom);
    Repaint();
}

void vx09PreviousNextButton::applyMargins()
{
    lBackgroundImage->setContentsMargins(m_margins);
}
