#pragma once

// The open project's database interface. The picture acquisition object,
// a layer above, owns it and makes itself on first use; the program's
// shell supplies this routine, so that the project objects here reach the
// database without knowing that layer.

class TDBInterface;

TDBInterface &ProjectDatabase();
// The same interface, or null while the acquisition object does not exist.
TDBInterface *ExistingProjectDatabase();
