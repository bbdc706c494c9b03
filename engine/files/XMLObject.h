#pragma once

// The shell of the engine's project file and the clipboard text of
// elements.
//
// Project file: UTF-8 with the declaration version="1.0" encoding="UTF-8",
// root "project" with the attributes "version" (the project file version)
// and "application" (the application name), both through XMLString; below
// it the body the project object writes. Numbers carry '.' whatever the
// locale.
//
// Clipboard text: no declaration, root "project" with the version and the
// application name as it stands, holding what the current element
// container writes for the elements (one "item" element, a child per
// element).

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

class twAttributObjekt;

class twXMLObject
{
    Q_DECLARE_TR_FUNCTIONS(twXMLObject)

public:
    // The file LoadProject reads.
    QString Filename;

    // Writes the current project to sFilename. The whole document is built
    // before anything on disk changes; outside the database edition an
    // existing file is first copied to sFilename + ".bak", which the first
    // engine temporary-file handler deletes at engine stop. The new text
    // replaces the file atomically, so a failure leaves the previous file as
    // it was. False on failure, with the reason in error when given.
    bool SaveProject(const QString &sFilename, QString *error = nullptr);
    // Reads Filename into the project object by the loader its version
    // asks for; true when the body loader succeeded. The refusal message
    // is shown at most once per load.
    bool LoadProject();

    // "ß" ss, "Ä" Ae, "ä" ae, "Ö" Oe, "ö" oe, "Ü" Ue, "ü" ue, blank "_".
    static QString XMLString(const QString &s);

    // The clipboard text of Liste; Caption decides which elements the
    // container writes ("clipboard": every one). Without a current
    // container the root stands alone. Empty when an element cannot be
    // written, so that no partial text reaches the clipboard.
    static QString CopyClp(const QList<twAttributObjekt *> &Liste, const QString &Caption);
    // The elements of a clipboard text added to the current container and
    // listed in Liste (each with a new GUID); the last one, or null when the
    // text holds none or there is no current container.
    static twAttributObjekt *PasteClp(const QString &text, QList<twAttributObjekt *> &Liste);

    // Whether the engine runs as the database edition (no ".bak" copies).
    static bool isMDBVersion;
};

// Hands out project-file objects and tells a database project file.
class IOInterface
{
public:
    // A new object for the file; the caller owns it.
    static std::unique_ptr<twXMLObject> SaveProject_2_XMLFile(const QString &FName);
    static std::unique_ptr<twXMLObject> OpenProject_2_XMLFile(const QString &FName);
    // The lower-cased extension is "." + the database project extension.
    static bool isMDBFile(const QString &Filename);
};

// The one project-file access object, made at engine start; null before and
// after.
IOInterface *getIOInterface();
IOInterface *CreateIOInterface();
void FreeIOInterface();
