#pragma once

// What the extended layout designer edits, without its window: the shown
// elements (owned), the working copies of the four header and footer items,
// the two lines, the selection and the change flags, and the geometry rules
// of new elements, moving, sizing, ratios and caption lines. The window
// asks the questions and shows the controls over it.

#include "photodoc/layouts/KQLayout.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace photodoc {

class MLayoutDesignerModel
{
public:
    static constexpr int MaxImageWidth = 410;
    enum class MStep { Left, Right, Up, Down, Wider, Narrower, Taller, Lower };
    // The ratio choice of the window: "4:3" (else "2:3") and whether
    // "Querformat" is checked.
    struct MRatio
    {
        bool fourThree = false;
        bool landscape = true;
    };

    MLayoutDesignerModel();

    // Takes over the layout's elements and copies its header and footer.
    void load(TKQLayout &layout, bool nameChanged);
    // The changed parts into the layout, as the answers allow.
    void commit(TKQLayout &layout, bool headerFooter, bool pageLayout) const;

    void resetSelection();
    // The last element whose rectangle holds the point (a line widened by 2).
    TKQPageElement *hitElement(QPoint point) const;
    // The last item whose rectangle holds the point; -1 for none. A text
    // item's height uses fontPixels of its size.
    int hitItem(QPoint point, const std::function<int(int)> &fontPixels) const;
    // A text item's height: its spacing and two lines of fontPixels.
    int itemHeight(const TKQHeaderFooterElement &item, const std::function<int(int)> &fontPixels) const;

    // A move or size button on the selection.
    void step(MStep step, MRatio ratio);
    void applyImageRatio(TKQPageElementImage &image, bool fromHeight, MRatio ratio) const;
    // "4:3" or "2:3" chosen: the side that the orientation does not fix.
    void chooseRatio(TKQPageElementImage &image, bool fourThree);
    // Whether exchanging the sides keeps the picture within MaxImageWidth.
    static bool swapFits(const TKQPageElementImage &image);
    // Exchanges the sides, or with fitToWidth makes the picture as wide as
    // the page allows.
    void swapSides(TKQPageElementImage &image, bool fitToWidth);
    // Width and height give the orientation; equal sides keep it.
    static void updateOrientation(TKQPageElementImage &image);

    // A new element of that kind in the middle of the page; a picture comes
    // with two caption lines. Headings, pictures and lines join the list.
    TKQPageElement *newElement(TKQPageElementType kind);
    void removeElement(TKQPageElement *element);
    // Removes the last caption line of the picture.
    void removeLastCaption(TKQPageElementImage &image);
    // A caption line below the last; false when it would leave the page.
    bool addCaption(TKQPageElementImage &image);
    // The header (0) or footer (1) line, made when missing.
    TKQPageElementLine *addLine(int which, int thickness);
    void removeLine(int which);
    TKQPageElementLine *&line(int which) { return which == 0 ? lHeaderLine : lFooterLine; }

    TKQPageElementImage *selectedImage() const;
    TKQHeaderFooterElement *selectedItem();

    QList<TKQPageElement *> lPageElements;
    std::array<TKQHeaderFooterElement, 4> lHeaderFooterElements;
    TKQPageElementLine *lHeaderLine = nullptr;
    TKQPageElementLine *lFooterLine = nullptr;
    bool lAlreadyLoaded = false;
    bool lHeaderFooterChanged = false;
    bool lPageLayoutChanged = false;
    bool lSaveAsDefault = false;

    TKQPageElement *SelectedElement = nullptr;
    int SelectedHeaderFooterItem = -1;
    QRect PreviewRect {0, 0, kDesignerPageWidth, kDesignerPageHeight};
    int StepSize = 2;
    std::shared_ptr<TFont> DefaultElementFont;

private:
    std::vector<std::unique_ptr<TKQPageElement>> m_owned;
};

} // namespace photodoc
