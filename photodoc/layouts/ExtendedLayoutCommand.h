#pragma once

// One run of the extended layout designer's command without its windows:
// the displayed page, header and footer into a free-form layout, and the
// edited layout back into the document, a new template or the default
// header and footer of the user layouts file.

#include "photodoc/layouts/KQLayout.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <memory>

namespace photodoc {

class TDocumentElement;
class TFontType;
class TPageElement;
class TPageElementGroup;

enum class MDesignerChoice : int {
    WholeReport = 0, // the displayed page's layout on every page that has it
    DisplayedPage = 1,
    AsNewTemplate = 2,
    NewLayout = 3
};

class MExtendedLayoutCommand
{
public:
    // doc may be null: then nothing is applied.
    MExtendedLayoutCommand(TDocumentElement *doc, PageWrapper &wrapper, MDesignerChoice choice);
    ~MExtendedLayoutCommand();
    MExtendedLayoutCommand(const MExtendedLayoutCommand &) = delete;
    MExtendedLayoutCommand &operator=(const MExtendedLayoutCommand &) = delete;

    // The layout of the displayed page with the document's header and footer.
    std::unique_ptr<TKQLayout> makeLayout();
    // NameChanged for the designer: the page layout counts as changed from the start.
    bool nameChanged() const { return m_choice != MDesignerChoice::WholeReport; }

    // Header and footer, then the page elements, as the layout's flags ask.
    void apply(const TKQLayout &layout);
    // The document's header and footer become the file's defaults (written
    // with page number 1); false when the file does not open.
    bool storeDefaultHeaderFooter(const QString &userLayoutsFile) const;

    // Whether a new template is to be stored: choices 2 and 3 after the page
    // layout was written back.
    bool templateReady() const { return m_templateReady; }
    TPageElementGroup *templateGroup() const { return m_group; }
    QList<TFontType *> &templateFontTypes() { return m_fontTypes; }
    // The layout type that choice 0 gave the pages; null otherwise.
    QUuid newLayoutGuid() const { return m_newLayoutGuid; }

private:
    void applyHeaderFooter(const TKQLayout &layout);
    void applyItem(TPageElementGroup &group, int &p, const TKQHeaderFooterElement &record, bool right);
    void applyLine(TPageElementGroup &group, const TKQPageElementLine *line);
    void applyPage(const TKQLayout &layout);
    void removeMissing(const TKQLayout &layout);
    void updateText(const TKQLayout &layout, const TKQPageElementText &element);
    void updateImage(const TKQPageElementImage &element);
    // Choice 0: the element at that index of every other page of the
    // layout takes the geometry, then more.
    void onSameIndex(
        int index, const TKQPageElement &element, const std::function<void(TGraphicalElement &)> &more);
    void finish();
    // Deletes the element of that group from the document (or only from
    // the group for a template copy).
    void deleteElement(TPageElementGroup &group, TGraphicalElement *element);
    QUuid documentFontType(const TFont &font, TIEAlignment alignment);
    QList<TPageElementGroup *> sameLayoutPages() const;

    TDocumentElement *m_doc = nullptr;
    PageWrapper &m_wrapper;
    MDesignerChoice m_choice;
    // The page group the layout stands for: the displayed page, a copy of
    // it or a new one (owned by m_ownGroup then).
    TPageElementGroup *m_group = nullptr;
    std::unique_ptr<TPageElementGroup> m_ownGroup;
    // The band of a new group until it joins the group.
    std::unique_ptr<TPageElement> m_newBand;
    QUuid m_originalLayoutType;
    QList<TFontType *> m_fontTypes;
    std::shared_ptr<TFont> m_pictureFont;
    bool m_templateReady = false;
    QUuid m_newLayoutGuid;
};

} // namespace photodoc
