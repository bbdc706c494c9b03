#pragma once

// One building that a project documents: its name, its GUID and temporary
// information (the GUID of its model room among it). Stored as the element
// "Gbde" with the attributes "name" and "guid" and the temporary
// information.

#include "engine/model/TemporaryInformationClass.h"

#include <QString>
#include <QUuid>

class TGebaeude : public temporaryInformationClass
{
public:
    QString name;
    QUuid GUID;

    // Writes the element "Gbde" at the current node.
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // Enters the next child "Gbde" (false when the next child is none),
    // reads "name" and "guid" when present and the temporary information,
    // and leaves it. A "guid" that is no GUID text throws
    // std::invalid_argument.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
};
