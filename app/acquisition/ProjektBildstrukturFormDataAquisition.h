#pragma once

// The picture acquisition object: the one owner of the project database
// interface. So far it holds the interface and nothing else.

#include "project/db/DBInterface.h"

class TProjektBildstrukturFormDataAquisition
{
public:
    TDBInterface &getDB() { return m_db; }

private:
    TDBInterface m_db;
};

TProjektBildstrukturFormDataAquisition *GetDataAquisition();
TProjektBildstrukturFormDataAquisition *CreateDataAquisition();
void FreeDataAquisition();
