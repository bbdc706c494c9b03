#include "engine/calibration/ImageOperations.h"

#include "common/xml/XmlArchiveBase.h"
#include "platform/imageview/ImageEnVectBasicClass.h"
#include "platform/imageview/PictureKit.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace {

const std::array<const char *, 16> kNames = {
    "",
    "rotate_left",
    "rotate_right",
    "rotate_full",
    "flip_x",
    "flip_y",
    "brighter",
    "darker",
    "more_contrast",
    "less_contrast",
    "to_gray",
    "invert",
    "original",
    "bump_map",
    "set_brightness",
    "set_contrast",
};

bool isSet(MOperation op)
{
    return op == MOperation::opSetBrightness || op == MOperation::opSetContrast;
}

} // namespace

QString ImageOperationName(MOperation op)
{
    const auto i = std::size_t(op);
    return i < kNames.size() ? QString::fromLatin1(kNames[i]) : QString();
}

MOperation ImageOperationOf(const QString &name)
{
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return MOperation(i);
    return MOperation::opOriginal;
}

bool IsImageGeometryOperation(MOperation op)
{
    return op >= MOperation::opRotLeft && op <= MOperation::opFlipY;
}

twImageOperations::twImageOperations(Links links) : m_links(std::move(links))
{
    if (m_links.flags)
        m_links.flags->Pictureoperation_Picturerotated = false;
}

void twImageOperations::Reset(const QString &NewFilename)
{
    m_entries.clear();
    Kontrast = Helligkeit = 0;
    LCurrentImageFile = NewFilename;
}

bool twImageOperations::record(MOperation code, std::optional<int> value)
{
    // A slider that sends many set values leaves one entry.
    if (isSet(code) && !m_entries.empty() && m_entries.back().code == code) {
        m_entries.back().value = value;
        return true;
    }
    m_entries.push_back({code, value});
    return false;
}

void twImageOperations::perform(MOperation code, View *view, std::optional<int> value, bool replaced)
{
    if (m_links.flags)
        m_links.flags->Pictureoperation_picture_changed = true;
    auto show = [&](const QImage &img) { view->setPicture(img); };
    // Runs op on the view's picture with the processor's undo saving on.
    auto processed = [&](auto op) {
        imageview::TImageEnProc &proc = view->Proc();
        proc.saveundoenabled = true;
        proc.SaveUndo();
        show(op(view->picture()));
        proc.saveundoenabled = false;
    };
    switch (code) {
    case MOperation::opBrighter:
    case MOperation::opDarker: {
        const bool up = code == MOperation::opBrighter;
        if (up ? Helligkeit > 244 : Helligkeit < -244)
            return; // the value is at its end: neither it nor the picture changes
        Helligkeit += up ? 5 : -5;
        if (view)
            processed([&](const QImage &p) { return imageview::Intensity(p, Helligkeit); });
        return;
    }
    case MOperation::opMoreContrast:
    case MOperation::opLessContrast: {
        const bool up = code == MOperation::opMoreContrast;
        if (up ? Kontrast > 99 : Kontrast < -99)
            return;
        Kontrast += up ? 5 : -5;
        if (view)
            processed([&](const QImage &p) { return imageview::Contrast(p, Kontrast); });
        return;
    }
    default:
        break;
    }
    if (!view)
        return;
    switch (code) {
    case MOperation::opRotLeft:
        show(imageview::RotateLeft(view->picture()));
        break;
    case MOperation::opRotRight:
        show(imageview::RotateRight(view->picture()));
        break;
    case MOperation::opRotFull:
        show(imageview::RotateFull(view->picture()));
        break;
    case MOperation::opFlipX:
        show(imageview::FlipHorizontal(view->picture()));
        break;
    case MOperation::opFlipY:
        show(imageview::FlipVertical(view->picture()));
        break;
    case MOperation::opToGray:
        show(imageview::ToGray(view->picture()));
        break;
    case MOperation::opInvert:
        show(imageview::Negative(view->picture()));
        break;
    case MOperation::opOriginal: {
        QImage original(LCurrentImageFile);
        if (!original.isNull())
            show(original);
        if (m_links.flags)
            m_links.flags->Pictureoperation_picture_changed = false;
        break;
    }
    case MOperation::opBumbMap:
        processed([](const QImage &p) {
            return imageview::BumpMap(
                p, p.width() / 2, p.height() / 2, std::max(p.width() / 2, p.height() / 2));
        });
        break;
    case MOperation::opSetBrightness:
    case MOperation::opSetContrast: {
        if (!value)
            return;
        // The entry before the new value: the last one when it was replaced.
        const std::size_t n = m_entries.size();
        MOperation before = MOperation::opOriginal;
        if (replaced && n >= 1)
            before = m_entries[n - 1].code;
        else if (!replaced && n >= 2)
            before = m_entries[n - 2].code;
        if (before == code && view->Proc().UndoCount() > 0)
            view->Proc().Undo(); // repeated set values do not accumulate
        const int v = *value;
        if (code == MOperation::opSetBrightness)
            processed([v](const QImage &p) { return imageview::Intensity(p, v); });
        else
            processed([v](const QImage &p) { return imageview::Contrast(p, v); });
        break;
    }
    default:
        break;
    }
}

void twImageOperations::BearbeiteBild(MOperation Op, View *view, std::optional<int> Daten)
{
    if (m_links.markChanged)
        m_links.markChanged();
    const bool replaced = record(Op, Daten);
    perform(Op, view, Daten, replaced);
}

void twImageOperations::Apply(View *view, bool ToMain, bool ToDrawObject)
{
    twImageOperations *project = m_links.projectList;
    auto geometryBeforeOriginal = [](const std::vector<Entry> &list) {
        for (const Entry &e : list) {
            if (e.code == MOperation::opOriginal)
                return false;
            if (IsImageGeometryOperation(e.code))
                return true;
        }
        return false;
    };
    const bool hasGeometry = std::any_of(
        m_entries.begin(), m_entries.end(), [](const Entry &e) { return IsImageGeometryOperation(e.code); });
    const bool hasOriginal = std::any_of(
        m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.code == MOperation::opOriginal; });
    const bool restretch
        = ToMain && (hasGeometry || (hasOriginal && project && geometryBeforeOriginal(project->m_entries)));
    if (restretch && m_links.uncalcStretchWithoutFlipping)
        m_links.uncalcStretchWithoutFlipping();
    // A copy: the project's list may be this one and shrink below.
    const std::vector<Entry> entries = m_entries;
    for (const Entry &e : entries) {
        if (m_links.doPictureOperation)
            m_links.doPictureOperation(e.code, ToMain, ToDrawObject);
        perform(e.code, view, e.value, false);
    }
    // An "original" cancels itself and everything recorded before it.
    if (project) {
        auto &list = project->m_entries;
        for (auto it = std::find_if(
                 list.begin(), list.end(), [](const Entry &e) { return e.code == MOperation::opOriginal; });
             it != list.end(); it = std::find_if(list.begin(), list.end(),
                                   [](const Entry &e) { return e.code == MOperation::opOriginal; })) {
            for (auto back = std::make_reverse_iterator(it + 1); back != list.rend(); ++back)
                if (m_links.doPictureInversOperation)
                    m_links.doPictureInversOperation(back->code, ToMain, ToDrawObject);
            list.erase(list.begin(), it + 1);
        }
    }
    if (restretch && m_links.reapplyStretch)
        m_links.reapplyStretch();
}

void twImageOperations::Append(const twImageOperations &OPs)
{
    const std::vector<Entry> entries = OPs.m_entries; // OPs may be this list
    for (const Entry &e : entries)
        record(e.code, e.value);
}

void twImageOperations::Assign(const twImageOperations &Source)
{
    const twImageOperations copy = Source;
    Reset(copy.LCurrentImageFile);
    Append(copy);
}

std::unique_ptr<twImageOperations> twImageOperations::Duplicate() const
{
    auto d = std::make_unique<twImageOperations>(m_links);
    d->Assign(*this);
    return d;
}

bool twImageOperations::IsEqualTo(const twImageOperations &Item)
{
    bool equal = m_entries.size() == Item.m_entries.size();
    int rotations = 0;
    for (std::size_t i = 0; equal && i < m_entries.size(); ++i) {
        const Entry &a = m_entries[i], &b = Item.m_entries[i];
        equal = a.code == b.code && (!a.value || !b.value || *a.value == *b.value);
        if (a.code == MOperation::opRotLeft || a.code == MOperation::opRotRight)
            ++rotations;
    }
    if (m_links.flags)
        m_links.flags->Pictureoperation_Picturerotated = equal && rotations % 2 == 1;
    IsChanged = !equal;
    return equal;
}

void twImageOperations::Load(const MXmlArchiveBase &xml)
{
    Reset(LCurrentImageFile);
    MXmlArchiveBase::NodeList nodes;
    xml.getNodeList(QStringLiteral("//image_operations/operation"), nodes);
    for (const pugi::xml_node &node : nodes) {
        QString name, data;
        MXmlArchiveBase::getAttributeValue("name", node, name);
        std::optional<int> value;
        if (MXmlArchiveBase::getAttributeValue("data", node, data)) {
            bool ok = false;
            const int v = data.trimmed().toInt(&ok);
            if (ok)
                value = v;
        }
        record(ImageOperationOf(name), value);
    }
}
