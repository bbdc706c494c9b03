#pragma once

// The engine's XML texts of elements and projects. For now the clipboard
// text: an XML document without declaration, root "project" with the
// attributes "version" (the project file version) and "application" (the
// application name as it stands), holding what the current element
// container writes for the elements (one "item" element, a child per
// element).

#include <QList>
#include <QString>

class twAttributObjekt;

class twXMLObject
{
public:
    // The version text of the engine's project files.

    // The clipboard text of Liste; Caption decides which elements the
    // container writes ("clipboard": every one). Without a current
    // container the root stands alone. Empty when an element cannot be
    // written, so that no partial text reaches the clipboard.
    static QString CopyClp(const QList<twAttributObjekt *> &Liste, const QString &Caption);
    // The elements of a clipboard text added to the current container and
    // listed in Liste (each with a new GUID); the last one, or null when the
    // text holds none or there is no current container.
    static twAttributObjekt *PasteClp(const QString &text, QList<twAttributObjekt *> &Liste);
};
