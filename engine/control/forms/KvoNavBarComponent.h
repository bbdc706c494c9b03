#pragma once

// The accordion navigator of the assistant steps: items stacked at the top up
// to the selected one, the rest at the bottom, and the selected item's page
// filling the space between. Pages of items not selected wait in a parent
// that is not shown.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A caption font with its colour, as the forms hand them to the items.
struct kvoNavFont
{
    QFont font;
    QColor color;
    friend bool operator==(const kvoNavFont &, const kvoNavFont &) = default;
};

class kvoNav : public QFrame
{
    Q_OBJECT

public:
    kvoNav(QWidget *parent, int idx);

    int index() const { return lidx; }
    bool clicked() const { return lclicked; }
    void setClicked(bool value);
    void setClickedImage(const QPixmap &image);
    void setUnclickedImage(const QPixmap &image);
    QPixmap clickedImage() const { return lclickedImage; }
    QPixmap unclickedImage() const { return lunclickedImage; }
    void setSelectedFont(const std::optional<kvoNavFont> &font);
    void setUnselectedFont(const std::optional<kvoNavFont> &font);
    std::optional<kvoNavFont> selectedFont() const { return lselectedFont; }
    std::optional<kvoNavFont> unselectedFont() const { return lunselectedFont; }
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    // The colour the caption is painted in: the chosen font's colour.
    QColor captionColor() const;
    // What a click does: toggles the clicked state and raises OnClicked.
    void click();

signals:
    void OnClicked(QObject *sender, int idx);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLook();

    int lidx = 0;
    bool lclicked = false;
    QPixmap lclickedImage;
    QPixmap lunclickedImage;
    std::optional<kvoNavFont> lselectedFont;
    std::optional<kvoNavFont> lunselectedFont;
    QString m_caption;
};

class kvoNavbar : public QFrame
{
    Q_OBJECT

public:
    explicit kvoNavbar(QWidget *parent = nullptr);

    int NavCount() const { return lNavCount; }
    void setNavCount(int count);
    int SelectedNav() const { return lSelectedNav; }
    // Ignored at or beyond the page count; asks NavChangeAllowed; the
    // selected item again closes all only with cancompleteCloseNavbars.
    void setSelectedNav(int value);
    int NavHeight() const { return lNavHeight; }
    void setNavHeight(int height);
    // The selection change of a click, with this bar as the sender.
    void setNav(int idx);
    // Selects the step as a click on its header does, with its switching;
    // an already selected or unknown step is left alone (a second click
    // would close it).
    void showNav(int idx);

    QPixmap clickedImage() const;
    QPixmap unclickedImage() const;
    std::optional<kvoNavFont> selectedFont() const;
    std::optional<kvoNavFont> unselectedFont() const;
    void setClickedImage(const QPixmap &image);
    void setUnclickedImage(const QPixmap &image);
    void setSelectedFont(const kvoNavFont &font);
    void setUnselectedFont(const kvoNavFont &font);

    QWidget *NonVisibleParent() const { return lNonVisibleParent; }
    void setNonVisibleParent(QWidget *parent);
    // Outside 0 .. NavCount - 1 no caption changes, the layout still runs.
    void setNavCaption(int idx, const QString &caption);
    QString navCaption(int idx) const { return lNavCaptions.value(idx); }
    // Outside 0 .. NavCount - 1 nothing happens.
    void setNavPanel(int idx, QWidget *page);
    QWidget *navPanel(int idx) const;
    kvoNav *nav(int idx) const;

    bool cancompleteCloseNavbars = false;
    bool cancelNavSelectionChanged = false;
    // Asked before a selection change; unassigned allows it.
    std::function<void(QObject *sender, bool &allowed)> NavChangeAllowed;

signals:
    void NavUnselected(QObject *sender);
    void NavSelected(QObject *sender);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool changeAllowed(QObject *sender) const;
    void changeSelection(QObject *sender, int idx);
    void layoutNavs();

    int lSelectedNav = -1;
    int lNavHeight = 25;
    int lNavCount = 0;
    std::vector<kvoNav *> lNavs;
    QStringList lNavCaptions;
    QList<QPointer<QWidget>> lPanels;
    QPointer<QWidget> lNonVisibleParent;
    std::optional<kvoNavFont> SelectedFontObject;
    std::optional<kvoNavFont> UnselectedFontObject;
};
