#pragma once

// What the loaders of the engine's project file share while a file loads.

#include "engine/files/KartierungEintrag.h"

#include <QString>

#include <pugixml.hpp>

namespace vxstXMLarchive {
class MXmlArchive;
}

class twvxLoadSaveClass
{
public:
    // The version text of the project file being loaded.
    QString LoadVersion;
    // Cleared by element loaders when an element fails to load.
    bool LoadingResult = true;

    // One mapping from the attributes of a "mapping" element; Nr is its
    // position in its table (-1 for an element's special mapping), which a
    // missing, negative or (past position 0) zero "map_nr" becomes.
    static MKartierungEintrag loadaMappingFromXML(pugi::xml_node aNode, int Nr);
    // A child element "mapping" at the archive's current node.
    static void saveaMappingToXML(vxstXMLarchive::MXmlArchive &XmlArch, const MKartierungEintrag &aKart);
};

// The one load/save object of the running engine; null before
// CreateLoadSaveClass and after FreeLoadSaveClass.
twvxLoadSaveClass *getLoadSaveClass();
twvxLoadSaveClass *CreateLoadSaveClass();
void FreeLoadSaveClass();
