#include "photodoc/layouts/ExtendedLayoutCommand.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"

#include <QCoreApplication>
#include <QStringList>

#include <pugixml.hpp>

namespace photodoc {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MExtendedLayoutCommand", text);
}

double fx(std::int32_t units)
{
    return UnitsToFraction(units, true);
}

double fy(std::int32_t units)
{
    return UnitsToFraction(units, false);
}

void setGeometry(TGraphicalElement &element, const TKQPageElement &source)
{
    element.setLeft(fx(source.X));
    element.setTop(fy(source.Y));
    element.setWidth(fx(source.Width));
    element.setHeight(fy(source.Height));
}

PageFormat formatOf(const TKQPageElement &element)
{
    if (element.Height < element.Width)
        return PageFormat::PF_Landscape;
    if (element.Width < element.Height)
        return PageFormat::PF_Portrait;
    return PageFormat::PF_Square;
}

template <class T>
T *elementAt(const TPageElementGroup &group, int index)
{
    return index >= 1 && index < group.count() ? dynamic_cast<T *>(group.element(index)) : nullptr;
}

template <class T>
int indexOfGuid(const TPageElementGroup &group, const QUuid &guid)
{
    for (int i = 1; i < group.count(); ++i)
        if (dynamic_cast<T *>(group.element(i)) && group.element(i)->Guid() == guid)
            return i;
    return -1;
}

} // namespace

MExtendedLayoutCommand::MExtendedLayoutCommand(
    TDocumentElement *doc, PageWrapper &wrapper, MDesignerChoice choice)
    : m_doc(doc), m_wrapper(wrapper), m_choice(choice)
{
    m_pictureFont = std::make_shared<TFont>();
    m_pictureFont->Name = QStringLiteral("Segoe UI");
    m_pictureFont->Size = 9;
}

MExtendedLayoutCommand::~MExtendedLayoutCommand() = default;

std::unique_ptr<TKQLayout> MExtendedLayoutCommand::makeLayout()
{
    auto layout = std::make_unique<TKQLayout>();
    HeaderFooterToLayout(m_doc ? m_doc->getHeader() : nullptr, m_doc ? m_doc->getFooter() : nullptr,
        m_wrapper, m_pictureFont, *layout);
    TPageElementGroup *shown = m_doc ? m_doc->Page() : nullptr;
    if (!shown || m_choice == MDesignerChoice::NewLayout) {
        m_ownGroup = std::make_unique<TPageElementGroup>(&m_wrapper);
        m_group = m_ownGroup.get();
        layout->Name = tr(">> Neues Layout <<");
    } else if (m_choice == MDesignerChoice::AsNewTemplate) {
        layout->Name = shown->layoutName + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")");
        m_ownGroup = shown->Clone();
        m_ownGroup->layoutName = shown->layoutName;
        m_group = m_ownGroup.get();
    } else {
        m_group = shown;
    }
    m_originalLayoutType = m_group->layoutType;
    PageToLayout(*m_group, m_wrapper, *layout);
    return layout;
}

// ---- applying ---------------------------------------------------------------------------

void MExtendedLayoutCommand::apply(const TKQLayout &layout)
{
    if (!m_doc || !m_group)
        return;
    m_newBand = std::make_unique<TPageElement>(&m_wrapper);
    m_newBand->setSize(0, 0, PageSize::PS_A4);
    m_newBand->setOwnerPageElementGroupType(MPageType::ptPage);
    if (layout.HeaderFooterChanged) {
        applyHeaderFooter(layout);
        // Rewritten page-number texts show their number again at once.
        m_doc->updatePageEnumTexts();
    }
    // Without pages choices 0 and 1 have no page to write to.
    const bool pageInDocument = !m_ownGroup;
    const bool keepsTemplate
        = m_choice == MDesignerChoice::AsNewTemplate || m_choice == MDesignerChoice::NewLayout;
    if (layout.PageLayoutChanged && (pageInDocument || keepsTemplate))
        applyPage(layout);
    m_wrapper.forceUpdate();
}

QUuid MExtendedLayoutCommand::documentFontType(const TFont &font, TIEAlignment alignment)
{
    TFontType fontType = FontToFontType(font);
    fontType.lAlignment = alignment;
    const QUuid same = m_wrapper.getSameLookingFontGuidFromList(fontType);
    if (!same.isNull())
        return same;
    TFontType *kept = m_wrapper.keepFontType(std::make_unique<TFontType>(fontType));
    m_doc->addFontType(kept);
    return kept->lGuid;
}

void MExtendedLayoutCommand::deleteElement(TPageElementGroup &group, TGraphicalElement *element)
{
    if (!element)
        return;
    if (element->hasRepresentation()) {
        if (!element->ImgGuid().isNull())
            m_wrapper.removeLayer(element->ImgGuid());
        else
            m_wrapper.removeObject(element->ID());
    }
    group.removePageElement(element);
}

void MExtendedLayoutCommand::applyHeaderFooter(const TKQLayout &layout)
{
    int p = 1;
    for (int item = 0; item < 4; ++item) {
        TPageElementGroup *group = item < 2 ? m_doc->getHeader() : m_doc->getFooter();
        if (group && group->getPage())
            applyItem(*group, p, layout.HeaderFooter[std::size_t(item)], item % 2 == 1);
        if (item == 1)
            p = 1;
    }
    if (TPageElementGroup *header = m_doc->getHeader(); header && header->getPage())
        applyLine(*header, layout.HeaderLine);
    if (TPageElementGroup *footer = m_doc->getFooter(); footer && footer->getPage())
        applyLine(*footer, layout.FooterLine);
}

void MExtendedLayoutCommand::applyItem(
    TPageElementGroup &group, int &p, const TKQHeaderFooterElement &r, bool right)
{
    TPageElement *band = group.getPage();
    if (r.ElementType == TKQHeaderFooterType::HFImage) {
        auto *picture = elementAt<TPageElementImage>(group, p);
        if (!picture) {
            for (int k = 0; k < 2; ++k)
                if (auto *text = elementAt<TPageElementText>(group, p))
                    deleteElement(group, text);
            auto created = std::make_unique<TPageElementImage>(band, PlaceholderPictureFile(), fx(r.X),
                fy(r.Y), fx(r.Width), fy(r.ImageHeight), PageFormat::PF_Square, TIEAlignment::iejLeft);
            created->setOwnerPageElementGroupType(MPageType::ptPage);
            picture = static_cast<TPageElementImage *>(group.insertPageElement(p, std::move(created)));
        } else {
            picture->setLeft(fx(r.X));
            picture->setTop(fy(r.Y));
            picture->setWidth(fx(r.Width));
            picture->setHeight(fy(r.ImageHeight));
        }
        if (r.ContentFromData)
            picture->setFixedData(r.FixedData);
        if (right)
            picture->setImageAlignment(TIEAlignment::iejRight);
        picture->refresh();
        p += 1;
        return;
    }
    QString lines[2] = {TextPlaceholderText(), TextPlaceholderText()};
    bool placeholder = true;
    if (r.ContentFromData && !r.FixedData.isEmpty()) {
        const QStringList given = QString(r.FixedData).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        lines[0] = given.value(0);
        if (given.size() > 1)
            lines[1] = given[1];
        placeholder = false;
    }
    const TFont font = r.TextFont ? *r.TextFont : TFont();
    const QUuid fontType = documentFontType(font, right ? TIEAlignment::iejRight : TIEAlignment::iejLeft);
    const int h = FontSizeToPixel(font.Size);
    const double tops[2] = {fy(r.Y), fy(r.Y + h + r.TextLineSpace)};
    if (auto *picture = elementAt<TPageElementImage>(group, p); picture || p >= group.count()) {
        deleteElement(group, picture);
        for (int k = 0; k < 2; ++k) {
            auto text = std::make_unique<TPageElementText>(
                band, lines[k], fx(r.X), tops[k], fx(r.Width), fy(h), fontType, false, false, QUuid());
            text->setOwnerPageElementGroupType(MPageType::ptPage);
            text->SetIsPlaceHolder(placeholder);
            if (!placeholder)
                text->setFixedData(lines[k]);
            text->refresh();
            group.insertPageElement(p + k, std::move(text));
        }
    } else {
        for (int k = 0; k < 2; ++k) {
            auto *text = elementAt<TPageElementText>(group, p + k);
            if (!text) {
                // A band whose item has one line only: the second is made.
                text = static_cast<TPageElementText *>(group.insertPageElement(p + k,
                    std::make_unique<TPageElementText>(
                        band, lines[k], 0, 0, 0, 0, fontType, false, false, QUuid())));
            }
            text->setText(lines[k]);
            text->setLeft(fx(r.X));
            text->setTop(tops[k]);
            text->setWidth(fx(r.Width));
            text->setHeight(fy(h));
            text->setFontType(fontType);
            text->SetIsPlaceHolder(placeholder);
            if (!placeholder)
                text->setFixedData(lines[k]);
            text->refresh();
        }
    }
    p += 2;
}

void MExtendedLayoutCommand::applyLine(TPageElementGroup &group, const TKQPageElementLine *line)
{
    auto *present
        = group.count() > 1 ? dynamic_cast<TPageElementLine *>(group.element(group.count() - 1)) : nullptr;
    if (!line) {
        deleteElement(group, present);
        return;
    }
    if (!present) {
        auto created = std::make_unique<TPageElementLine>(
            group.getPage(), fx(line->X), fy(line->Y), fx(line->Width), 0, line->Height, line->Color);
        created->setOwnerPageElementGroupType(MPageType::ptPage);
        present = static_cast<TPageElementLine *>(group.addPageElement(std::move(created)));
    }
    present->setLeft(fx(line->X));
    present->setTop(fy(line->Y));
    present->setWidth(fx(line->Width));
    present->setHeight(0);
    present->setThickness(line->Height);
    present->setColor(line->Color);
    present->refresh();
}

// ---- the page ---------------------------------------------------------------------------

QList<TPageElementGroup *> MExtendedLayoutCommand::sameLayoutPages() const
{
    QList<TPageElementGroup *> pages;
    if (m_choice != MDesignerChoice::WholeReport)
        return pages;
    for (int i = 0; i < m_doc->PageCount(); ++i) {
        TPageElementGroup *page = m_doc->getPage(i);
        if (page != m_group && page->layoutType == m_group->layoutType)
            pages << page;
    }
    return pages;
}

void MExtendedLayoutCommand::applyPage(const TKQLayout &layout)
{
    if (m_choice == MDesignerChoice::AsNewTemplate) {
        std::unique_ptr<TPageElementGroup> copy = m_group->Clone();
        copy->layoutName = m_group->layoutName;
        copy->layoutType = QUuid::createUuid();
        m_ownGroup = std::move(copy);
        m_group = m_ownGroup.get();
    } else if (m_choice == MDesignerChoice::NewLayout) {
        m_group->insertPageElement(0, std::move(m_newBand));
    }
    if ((m_choice == MDesignerChoice::AsNewTemplate || m_choice == MDesignerChoice::NewLayout)
        && m_group->layoutName != layout.Name)
        m_group->layoutName = layout.Name;
    removeMissing(layout);
    for (const TKQPageElement *element : layout.Elements) {
        if (auto *text = dynamic_cast<const TKQPageElementText *>(element))
            updateText(layout, *text);
        else if (auto *image = dynamic_cast<const TKQPageElementImage *>(element))
            updateImage(*image);
    }
    finish();
}

void MExtendedLayoutCommand::removeMissing(const TKQLayout &layout)
{
    const QList<TPageElementGroup *> others = sameLayoutPages();
    for (int i = m_group->count() - 1; i >= 1; --i) {
        TGraphicalElement *element = m_group->element(i);
        const bool kept = std::any_of(layout.Elements.begin(), layout.Elements.end(),
            [element](const TKQPageElement *e) { return e->Guid == element->Guid(); });
        if (kept)
            continue;
        if (m_choice == MDesignerChoice::AsNewTemplate) {
            m_group->removePageElement(element);
            continue;
        }
        // A page with fewer elements has nothing at that index to delete.
        for (TPageElementGroup *page : others)
            if (i < page->count())
                deleteElement(*page, page->element(i));
        deleteElement(*m_group, element);
    }
}

void MExtendedLayoutCommand::onSameIndex(
    int index, const TKQPageElement &element, const std::function<void(TGraphicalElement &)> &more)
{
    // A page with fewer elements has nothing at that index to update.
    for (TPageElementGroup *page : sameLayoutPages()) {
        if (index >= page->count())
            continue;
        TGraphicalElement *other = page->element(index);
        setGeometry(*other, element);
        more(*other);
        other->refresh();
    }
}

void MExtendedLayoutCommand::updateText(const TKQLayout &layout, const TKQPageElementText &element)
{
    QUuid fontType;
    if (m_choice == MDesignerChoice::AsNewTemplate || m_choice == MDesignerChoice::NewLayout) {
        TFontType made = FontToFontType(*element.Font);
        fontType = PageWrapper::getSameLookingFontGuidFromList(made, m_fontTypes);
        if (fontType.isNull()) {
            m_fontTypes.append(m_wrapper.keepFontType(std::make_unique<TFontType>(made)));
            fontType = made.lGuid;
        }
    } else {
        fontType = documentFontType(*element.Font, TIEAlignment::iejLeft);
    }
    const int index = indexOfGuid<TPageElementText>(*m_group, element.Guid);
    if (index >= 1) {
        auto *text = static_cast<TPageElementText *>(m_group->element(index));
        setGeometry(*text, element);
        text->setFontType(fontType);
        text->refresh();
        onSameIndex(index, element, [&fontType](TGraphicalElement &other) {
            if (auto *otherText = dynamic_cast<TPageElementText *>(&other))
                otherText->setFontType(fontType);
        });
        return;
    }
    TPageElement *band = m_group->getPage() ? m_group->getPage() : m_newBand.get();
    auto text = std::make_unique<TPageElementText>(band, TextPlaceholderText(), fx(element.X), fy(element.Y),
        fx(element.Width), fy(element.Height), fontType, false, false, QUuid());
    text->setGuid(element.Guid);
    text->setOwnerPageElementGroupType(MPageType::ptPage);
    if (element.ElementType == TKQPageElementType::PicCaption) {
        for (const TKQPageElement *owner : layout.Elements) {
            auto *image = dynamic_cast<const TKQPageElementImage *>(owner);
            if (!image || !image->Caption.contains(const_cast<TKQPageElementText *>(&element)))
                continue;
            text->setIBelongToThisImage(image->Guid);
            text->setPicEnumeration(image->Caption.first() == &element);
            break;
        }
    }
    m_group->addPageElement(std::move(text));
}

void MExtendedLayoutCommand::updateImage(const TKQPageElementImage &element)
{
    const int index = indexOfGuid<TPageElementImage>(*m_group, element.Guid);
    if (index >= 1) {
        auto *picture = static_cast<TPageElementImage *>(m_group->element(index));
        setGeometry(*picture, element);
        picture->setImageFormat(formatOf(element));
        picture->refresh();
        onSameIndex(index, element, [&element](TGraphicalElement &other) {
            if (auto *otherPicture = dynamic_cast<TPageElementImage *>(&other))
                otherPicture->setImageFormat(formatOf(element));
        });
        return;
    }
    TPageElement *band = m_group->getPage() ? m_group->getPage() : m_newBand.get();
    auto picture = std::make_unique<TPageElementImage>(band, PlaceholderPictureFile(), fx(element.X),
        fy(element.Y), fx(element.Width), fy(element.Height), PageFormat::PF_Square, TIEAlignment::iejLeft);
    picture->setGuid(element.Guid);
    picture->setOwnerPageElementGroupType(MPageType::ptPage);
    if (element.Width != element.Height)
        picture->setImageFormat(formatOf(element));
    m_group->addPageElement(std::move(picture));
}

void MExtendedLayoutCommand::finish()
{
    switch (m_choice) {
    case MDesignerChoice::WholeReport: {
        const QUuid guid = QUuid::createUuid();
        for (TPageElementGroup *page : sameLayoutPages()) {
            page->layoutType = guid;
            page->layoutName = m_group->layoutName;
            for (int k = page->count(); k < m_group->count(); ++k) {
                std::unique_ptr<TGraphicalElement> copy = m_group->element(k)->Clone();
                copy->resetRepresentation();
                copy->setParent(page->getPage());
                TGraphicalElement *added = page->addPageElement(std::move(copy));
                // Other pages are not shown: the copy joins them hidden.
                added->setVisibility(false);
            }
            page->refresh();
        }
        m_group->layoutType = guid;
        m_newLayoutGuid = guid;
        break;
    }
    case MDesignerChoice::DisplayedPage:
        m_group->layoutType = QUuid::createUuid();
        break;
    case MDesignerChoice::AsNewTemplate:
    case MDesignerChoice::NewLayout:
        for (int i = 0; i < m_group->count(); ++i) {
            TGraphicalElement *element = m_group->element(i);
            if (element->hasRepresentation())
                element->setVisibility(false);
            if (dynamic_cast<TPageElementImage *>(element))
                element->SetIsPlaceHolder(true);
        }
        m_templateReady = true;
        break;
    }
}

// ---- default header and footer ----------------------------------------------------------

bool MExtendedLayoutCommand::storeDefaultHeaderFooter(const QString &userLayoutsFile) const
{
    if (!m_doc)
        return false;
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(userLayoutsFile, ok);
    if (!ok || !xa.readElemOpen(u"kvoLayouts"))
        return false;
    const pugi::xml_node root = xa.GetCurrNode();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const QLatin1StringView name(child.name());
        TPageElementGroup *group = name == QLatin1StringView("Header") ? m_doc->getHeader()
            : name == QLatin1StringView("Footer")                      ? m_doc->getFooter()
                                                                       : nullptr;
        if (!group)
            continue;
        if (pugi::xml_node first = child.first_child())
            child.remove_child(first);
        xa.SetCurrNode(child);
        group->toXML(xa, 1);
    }
    xa.saveFile(userLayoutsFile);
    return true;
}

} // namespace photodoc
