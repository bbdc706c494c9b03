#pragma once

// What the loaders of the engine's project file share while a file loads.

#include "engine/files/KartierungEintrag.h"

#include <QCoreApplication>
#include <QString>

#include <pugixml.hpp>

namespace vxstXMLarchive {
class MXmlArchive;
}

class twvxLoadSaveClass
{
    Q_DECLARE_TR_FUNCTIONS(twvxLoadSaveClass)

public:
    // The version text of the project file being loaded.
    QString LoadVersion;
    // Cleared by element loaders when an element fails to load.
    bool LoadingResult = true;
    // The file being loaded is of the current format: mapping numbers are
    // taken as they stand.
    bool LoadIsCurrent = false;
    // A reload while a picture is rectified: the undo history stays.
    bool LadenBeimBildentzerren = false;

    // One mapping from the attributes of a "mapping" element; Nr is its
    // position in its table (-1 for an element's special mapping), which a
    // missing, negative or (past position 0) zero "map_nr" becomes.
    static MKartierungEintrag loadaMappingFromXML(pugi::xml_node aNode, int Nr);
    // A child element "mapping" at the archive's current node.
    static void saveaMappingToXML(vxstXMLarchive::MXmlArchive &XmlArch, const MKartierungEintrag &aKart);

    // Asks for a picture file to open, FileName proposed, in InitialDir or,
    // when that is empty, in the settings' last picture folder. True with
    // FileName the chosen file; false, FileName unchanged, when cancelled.
    static bool PictureOpenDialog(QString &FileName, const QString &InitialDir = QString());

private:
    // The filter of every picture-open dialog, "Alle" first.
    static QString PictureFilter();
};

// The one load/save object of the running engine; null before
// CreateLoadSaveClass and after FreeLoadSaveClass.
twvxLoadSaveClass *getLoadSaveClass();
twvxLoadSaveClass *CreateLoadSaveClass();
void FreeLoadSaveClass();
