#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"

#include "common/plugin/ModuleExchange.h"
#include "project/db/DBInterface.h"

QString TProjektBildstrukturFormDataAquisitionPictor::convert_NodeTitle(const QString &)
{
    return getProjectRoot() ? OpenedProject->Header.Marker : QString();
}

void TProjektBildstrukturFormDataAquisitionPictor::loadTreeFiles()
{
    if (!getProjectRoot())
        return;
    if (!areProjectFilesCheckedOut()) {
        setProjectFiles(GetFilesInProject());
        setProjectFilesCheckedOut(true);
    }
    if (areThumbFilesCheckedOut())
        return;
    const QString folder = CreateUniqueTempFolder();
    if (folder.isEmpty())
        return;
    setProjectDir(folder);
    TDBInterface &db = getDB();
    const QString former = db.TempPath();
    db.SetTempPath(folder);
    setThumbFiles(db.CheckoutFiles(
        {CommonStructs::MFileType::fileTypeImage}, {MFileResolution::resThumb}, getProjectFiles()));
    db.SetTempPath(former);
    setThumbFilesCheckedOut(true);
}
