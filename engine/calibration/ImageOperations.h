#pragma once

// The operations the user applied to the background picture of a project
// (rotations, flips, brightness, contrast, grey, invert, bump map, reload),
// recorded in order and replayed on a picture view. Older project files
// carry the list as XML ("//image_operations/operation" with "name" and an
// optional integer "data").

#include "common/records/Enumerations.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace imageview {
class TImageEnVectBasicClass;
}
class MXmlArchiveBase;

using MOperation = CommonStructs::MOperation;

// The XML name of an operation ("rotate_left", ...); empty for those without.
QString ImageOperationName(MOperation op);
// The operation of an XML name; opOriginal for a name it does not know.
MOperation ImageOperationOf(const QString &name);
// Rotations and flips (codes 1 to 5).
bool IsImageGeometryOperation(MOperation op);

// The project's picture-operation flags (its picture-operation state).
struct MPictureOperationFlags
{
    bool Pictureoperation_Picturerotated = false;
    bool Pictureoperation_picture_changed = false;
};

class twImageOperations
{
public:
    using View = imageview::TImageEnVectBasicClass;

    struct Entry
    {
        MOperation code;
        std::optional<int> value;
    };

    // What the list reaches of the project and the controller; each may be
    // empty.
    struct Links
    {
        MPictureOperationFlags *flags = nullptr;
        // Marks the project changed (dynamic settings).
        std::function<void()> markChanged;
        // The controller's element transforms for a picture operation and its inverse.
        std::function<void(MOperation, bool ToMain, bool ToDrawObject)> doPictureOperation;
        std::function<void(MOperation, bool ToMain, bool ToDrawObject)> doPictureInversOperation;
        // The stretch taken off the element coordinates before rotations
        // and flips (without flipping) and applied anew after them.
        std::function<void()> uncalcStretchWithoutFlipping;
        std::function<void()> reapplyStretch;
        // The project's own list (LImageOps); may be this list.
        twImageOperations *projectList = nullptr;
    };

    twImageOperations() : twImageOperations(Links()) { }
    explicit twImageOperations(Links links);

    void Reset(const QString &NewFilename);
    // Reads every "//image_operations/operation" of the archive's document
    // in order; touches no view.
    void Load(const MXmlArchiveBase &xml);
    // Records the operation and performs it on View (none: only the
    // running values change).
    void BearbeiteBild(MOperation Op, View *view, std::optional<int> Daten);
    void Apply(View *view, bool ToMain, bool ToDrawObject);
    void Append(const twImageOperations &OPs);
    void Assign(const twImageOperations &Source);
    std::unique_ptr<twImageOperations> Duplicate() const;
    bool IsEqualTo(const twImageOperations &Item);

    const std::vector<Entry> &Operationen() const { return m_entries; }
    Links &links() { return m_links; }

    bool IsChanged = false;
    QString LCurrentImageFile;
    int Kontrast = 0;
    int Helligkeit = 0;

private:
    // True when the entry replaced the last one.
    bool record(MOperation code, std::optional<int> value);
    void perform(MOperation code, View *view, std::optional<int> value, bool replaced);

    Links m_links;
    std::vector<Entry> m_entries;
};
