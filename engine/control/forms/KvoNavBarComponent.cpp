#include "engine/control/forms/KvoNavBarComponent.h"

#include <QMouseEvent>
#include <QPainter>

kvoNav::kvoNav(QWidget *parent, int idx) : QFrame(parent), lidx(idx)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

void kvoNav::setClicked(bool value)
{
    lclicked = value;
    updateLook();
}

void kvoNav::setClickedImage(const QPixmap &image)
{
    lclickedImage = image;
    updateLook();
}

void kvoNav::setUnclickedImage(const QPixmap &image)
{
    lunclickedImage = image;
    updateLook();
}

void kvoNav::setSelectedFont(const std::optional<kvoNavFont> &font)
{
    lselectedFont = font;
    updateLook();
}

void kvoNav::setUnselectedFont(const std::optional<kvoNavFont> &font)
{
    lunselectedFont = font;
    updateLook();
}

void kvoNav::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void kvoNav::click()
{
    lclicked = !lclicked;
    emit OnClicked(this, lidx);
    updateLook();
}

void kvoNav::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QFrame::mouseReleaseEvent(event);
}

void kvoNav::updateLook()
{
    const std::optional<kvoNavFont> &chosen = lclicked ? lselectedFont : lunselectedFont;
    if (chosen)
        setFont(chosen->font);
    update();
}

QColor kvoNav::captionColor() const
{
    const std::optional<kvoNavFont> &chosen = lclicked ? lselectedFont : lunselectedFont;
    return chosen && chosen->color.isValid() ? chosen->color : palette().color(QPalette::WindowText);
}

void kvoNav::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPixmap &face = lclicked ? lclickedImage : lunclickedImage;
    if (!face.isNull())
        painter.drawPixmap(rect(), face);
    painter.setFont(font());
    painter.setPen(captionColor());
    painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

kvoNavbar::kvoNavbar(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void kvoNavbar::setNavCount(int count)
{
    count = std::max(0, count);
    if (count == lNavCount)
        return;
    lNavCount = count;
    layoutNavs();
}

void kvoNavbar::setNavHeight(int height)
{
    lNavHeight = height;
    layoutNavs();
}

bool kvoNavbar::changeAllowed(QObject *sender) const
{
    bool allowed = true;
    if (NavChangeAllowed)
        NavChangeAllowed(sender, allowed);
    return allowed;
}

void kvoNavbar::setSelectedNav(int value)
{
    if (value >= lPanels.size() || value < -1)
        return;
    if (!changeAllowed(this))
        return;
    int selection = lSelectedNav;
    if (value != lSelectedNav)
        selection = value;
    else if (cancompleteCloseNavbars)
        selection = -1;
    if (selection == lSelectedNav)
        return;
    lSelectedNav = selection;
    layoutNavs();
}

void kvoNavbar::setNav(int idx)
{
    changeSelection(this, idx);
}

void kvoNavbar::showNav(int idx)
{
    if (idx != lSelectedNav && idx >= 0 && idx < NavCount())
        setNav(idx);
}

void kvoNavbar::changeSelection(QObject *sender, int idx)
{
    if (!changeAllowed(sender))
        return;
    emit NavUnselected(sender);
    if (!cancelNavSelectionChanged)
        setSelectedNav(idx);
    cancelNavSelectionChanged = false;
    emit NavSelected(sender);
    // A click toggled its item; the faces follow the selection again.
    for (kvoNav *item : lNavs)
        item->setClicked(item->index() == lSelectedNav);
}

QPixmap kvoNavbar::clickedImage() const
{
    return lNavs.empty() ? QPixmap() : lNavs.front()->clickedImage();
}

QPixmap kvoNavbar::unclickedImage() const
{
    return lNavs.empty() ? QPixmap() : lNavs.front()->unclickedImage();
}

std::optional<kvoNavFont> kvoNavbar::selectedFont() const
{
    return lNavs.empty() ? std::nullopt : lNavs.front()->selectedFont();
}

std::optional<kvoNavFont> kvoNavbar::unselectedFont() const
{
    return lNavs.empty() ? std::nullopt : lNavs.front()->unselectedFont();
}

void kvoNavbar::setClickedImage(const QPixmap &image)
{
    for (kvoNav *item : lNavs)
        item->setClickedImage(image);
}

void kvoNavbar::setUnclickedImage(const QPixmap &image)
{
    for (kvoNav *item : lNavs)
        item->setUnclickedImage(image);
}

void kvoNavbar::setSelectedFont(const kvoNavFont &font)
{
    SelectedFontObject = font;
    for (kvoNav *item : lNavs)
        item->setSelectedFont(font);
}

void kvoNavbar::setUnselectedFont(const kvoNavFont &font)
{
    UnselectedFontObject = font;
    for (kvoNav *item : lNavs)
        item->setUnselectedFont(font);
}

void kvoNavbar::setNonVisibleParent(QWidget *parent)
{
    lNonVisibleParent = parent;
    layoutNavs();
}

void kvoNavbar::setNavCaption(int idx, const QString &caption)
{
    if (idx >= 0 && idx < lNavCount)
        lNavCaptions[idx] = caption;
    layoutNavs();
}

void kvoNavbar::setNavPanel(int idx, QWidget *page)
{
    if (idx < 0 || idx >= lNavCount)
        return;
    lPanels[idx] = page;
    layoutNavs();
}

QWidget *kvoNavbar::navPanel(int idx) const
{
    return idx >= 0 && idx < lPanels.size() ? lPanels.at(idx).data() : nullptr;
}

kvoNav *kvoNavbar::nav(int idx) const
{
    return idx >= 0 && idx < int(lNavs.size()) ? lNavs[std::size_t(idx)] : nullptr;
}

void kvoNavbar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutNavs();
}

void kvoNavbar::layoutNavs()
{
    while (int(lNavs.size()) > lNavCount) {
        delete lNavs.back();
        lNavs.pop_back();
    }
    while (int(lNavs.size()) < lNavCount) {
        const QPixmap clicked = clickedImage();
        const QPixmap unclicked = unclickedImage();
        auto *item = new kvoNav(this, int(lNavs.size()));
        item->setClickedImage(clicked);
        item->setUnclickedImage(unclicked);
        item->setSelectedFont(SelectedFontObject);
        item->setUnselectedFont(UnselectedFontObject);
        connect(item, &kvoNav::OnClicked, this,
            [this](QObject *sender, int idx) { changeSelection(sender, idx); });
        item->show();
        lNavs.push_back(item);
    }
    lNavCaptions.resize(lNavCount);
    lPanels.resize(lNavCount);
    if (lSelectedNav >= lNavCount)
        lSelectedNav = -1;

    for (kvoNav *item : lNavs) {
        item->setCaption(lNavCaptions.at(item->index()));
        item->setClicked(item->index() == lSelectedNav);
    }
    for (const QPointer<QWidget> &page : std::as_const(lPanels)) {
        if (!page)
            continue;
        if (lNonVisibleParent)
            page->setParent(lNonVisibleParent);
        page->hide();
    }
    const int lastTop = lSelectedNav < 0 ? lNavCount - 1 : lSelectedNav;
    for (int j = 0; j <= lastTop && j < lNavCount; ++j)
        lNavs[std::size_t(j)]->setGeometry(0, j * lNavHeight, width(), lNavHeight);
    for (int k = lastTop + 1; k < lNavCount; ++k)
        lNavs[std::size_t(k)]->setGeometry(0, height() - (lNavCount - k) * lNavHeight, width(), lNavHeight);
    if (lSelectedNav >= 0) {
        if (QWidget *page = lPanels.at(lSelectedNav)) {
            const int top = (lSelectedNav + 1) * lNavHeight;
            const int bottom = height() - (lNavCount - lSelectedNav - 1) * lNavHeight;
            page->setParent(this);
            page->setGeometry(0, top, width(), std::max(0, bottom - top));
            page->show();
        }
    }
}
