#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/core/ProjectModificationClass.h"
#include "common/files/AtomicFile.h"
#include "common/system/Utilities.h"
#include "formdesigner/startup/QFDataFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

using CommonStructs::MFileType;
using CommonStructs::MFileTypes;

namespace {

// The kinds of nodes the designer's view leaves out: it shows the building
// structure, not the filing nodes of pictures and project files.
const ProjectStructureElemTypeSet FilteredNodeTypes = {ProjectStructureElemType::data,
    ProjectStructureElemType::date, ProjectStructureElemType::photos, ProjectStructureElemType::videos,
    ProjectStructureElemType::office, ProjectStructureElemType::projectfiles,
    ProjectStructureElemType::projectfile};

// Lower-case hexadecimal MD5 of the file's bytes; empty when unreadable.
QString fileMD5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool isDesignerFile(const MFileHeader &header)
{
    return std::any_of(header.applications.cbegin(), header.applications.cend(), IsQFDesignerApplication);
}

// The picture's copies beside it ("name_small.ext", "name_thumb.ext"),
// made as the picture check-in makes them; a copy that failed is left out.
struct Copies
{
    QString Small;
    QString Thumb;
};

Copies writeCopiesBeside(const QString &picture)
{
    Copies copies;
    const MPreparedPicture prepared = MPictureCheckIn::Prepare(picture, false);
    if (!prepared.Ok)
        return copies;
    const QFileInfo source(picture);
    const auto place = [&](const QByteArray &bytes, const QString &suffix) -> QString {
        if (bytes.isEmpty())
            return {};
        QString name = source.completeBaseName() + suffix;
        if (!source.suffix().isEmpty())
            name += QLatin1Char('.') + source.suffix();
        const QString target = source.absoluteDir().filePath(name);
        if (!WriteFileAtomically(target, bytes))
            return {};
        return target;
    };
    copies.Small = place(prepared.Small, QStringLiteral("_small"));
    copies.Thumb = place(prepared.Thumb, QStringLiteral("_thumb"));
    return copies;
}

} // namespace

TProjektBildstrukturFormDataAquisitionQuillform::TProjektBildstrukturFormDataAquisitionQuillform() = default;

TProjektBildstrukturFormDataAquisitionQuillform::~TProjektBildstrukturFormDataAquisitionQuillform()
{
    deinitialize_ProjektBildstruktur();
}

QString TProjektBildstrukturFormDataAquisitionQuillform::convert_NodeTitle(const QString &NodeTitle)
{
    return getProjectRoot() ? OpenedProject->Header.PName : NodeTitle;
}

void TProjektBildstrukturFormDataAquisitionQuillform::initialize_ProjektBildstruktur(
    const QString &DBProjectGUID, const QString &DBProjectDatabase, QWidget *ParentPanel)
{
    try {
        OpenedProject = MProject::open(QUuid::fromString(DBProjectGUID), DBProjectDatabase);
        if (!OpenedProject || !OpenedProject->opened) {
            OpenedProject.reset();
            return;
        }
        completeUserTypes();
        const QList<QWidget *> before = ParentPanel
            ? ParentPanel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)
            : QList<QWidget *>();
        ProjektBildstruktur = std::make_unique<TProjektBildstrukturForm>(nullptr, this);
        ProjektBildstruktur->init(ParentPanel);
        // The view's panel now lies in the host's; it goes with the view.
        if (ParentPanel)
            for (QWidget *child : ParentPanel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!before.contains(child))
                    m_viewPanel = child;
        ProjektBildstruktur->setFilterTreeNodeTypes(FilteredNodeTypes);
        ProjektBildstruktur->setViewModeVertical();
        loadViewFiles();
        ProjektBildstruktur->Execute(false);
        ProjektBildstruktur->Try2setFirstPictureNode();
        ProjektBildstruktur->OnTreeItemSelected = [this](const QStringList &) {
            if (OnProjektBildstrukturTreeItemClicked)
                OnProjektBildstrukturTreeItemClicked(this);
        };
    } catch (const std::exception &) {
        // The designer runs on without the view.
    }
}

void TProjektBildstrukturFormDataAquisitionQuillform::deinitialize_ProjektBildstruktur()
{
    // The view lets go of the nodes' items before the nodes go.
    ProjektBildstruktur.reset();
    delete m_viewPanel.data();
    QFDefinitionssatzNode = nullptr;
    OpenedProject.reset();
    if (getDB().IsProjectOpen())
        getDB().CloseProject();
}

void TProjektBildstrukturFormDataAquisitionQuillform::loadViewFiles()
{
    TDBInterface &db = getDB();
    if (!areProjectFilesCheckedOut()) {
        setProjectFiles(GetFilesInProject());
        setProjectFilesCheckedOut(true);
    }
    if (!areThumbFilesCheckedOut()) {
        // The thumbnails the view shows, in the check-out folder.
        setProjectDir(db.TempPath());
        setThumbFiles(db.CheckoutFiles({MFileType::fileTypeImage}, {MFileResolution::resThumb}, getProjectFiles()));
        setThumbFilesCheckedOut(true);
    }
}

QString TProjektBildstrukturFormDataAquisitionQuillform::TypesFile()
{
    return get_ProjectConfigsPathInUserDataPath(true) + QStringLiteral("Types.deu");
}

std::unique_ptr<MStructureDef> TProjektBildstrukturFormDataAquisitionQuillform::loadTypesFile(
    QString &name, double &version)
{
    const QString file = TypesFile();
    std::unique_ptr<MStructure> noNodes;
    std::unique_ptr<MStructureDef> types;
    if (!QFileInfo(file).isFile()
        || !ProjectModificationClass::LoadData(file, noNodes, types, name, version, true, true))
        return nullptr;
    return types;
}

void TProjektBildstrukturFormDataAquisitionQuillform::completeUserTypes()
{
    MStructureDef *definitions = getProjectStructureDef();
    if (!definitions)
        return;
    QString name;
    double version = 0;
    const std::unique_ptr<MStructureDef> types = loadTypesFile(name, version);
    if (!types)
        return;
    for (MStructureDef *definition : definitions->getAsList()) {
        QList<MStructureDef *> sameType;
        types->getAllDefsFromType(definition->Type_, sameType);
        for (const MStructureDef *source : sameType) {
            for (const MStructureType &type : source->UserTypes) {
                if (definition->UserTypes.indexOf(type.name, false) >= 0)
                    continue;
                MStructureType added;
                added.id = 0;
                added.name = type.name;
                added.definition_ref_id = definition->DBIndex;
                added.structType = definition->Type_;
                definition->UserTypes.append(added);
            }
        }
    }
}

namespace {

// The user types of every definition of that type below definitions, each
// name once; none without such a definition.
std::optional<MStructureTypeList> userTypesOf(MStructureDef *definitions, ProjectStructureElemType type)
{
    if (!definitions)
        return std::nullopt;
    QList<MStructureDef *> found;
    definitions->getAllDefsFromType(type, found);
    if (found.isEmpty())
        return std::nullopt;
    MStructureTypeList result;
    for (const MStructureDef *definition : found)
        for (const MStructureType &userType : definition->UserTypes)
            if (result.indexOf(userType.name, false) < 0)
                result.append(userType);
    return result;
}

} // namespace

std::optional<MStructureTypeList>
TProjektBildstrukturFormDataAquisitionQuillform::getProjectStructureElemTypeStructureTypeListFromFile(
    ProjectStructureElemType type)
{
    QString name;
    double version = 0;
    const std::unique_ptr<MStructureDef> types = loadTypesFile(name, version);
    return userTypesOf(types.get(), type);
}

std::optional<MStructureTypeList>
TProjektBildstrukturFormDataAquisitionQuillform::getProjectStructureElemTypeStructureTypeListFromProject(
    ProjectStructureElemType type)
{
    return userTypesOf(getProjectStructureDef(), type);
}

bool TProjektBildstrukturFormDataAquisitionQuillform::AppendUserType(
    ProjectStructureElemType type, const QString &name)
{
    QString title;
    double version = 0;
    std::unique_ptr<MStructureDef> types = loadTypesFile(title, version);
    if (!types && getProjectStructureDef()) {
        // No types file yet: it starts as the project's definitions.
        const QString file = TypesFile();
        try {
            QDir().mkpath(QFileInfo(file).path());
            ProjectModificationClass::saveData(file, nullptr, getProjectStructureDef(),
                QStringLiteral("Types"), 1.0, true, true);
        } catch (const std::exception &) {
            return false;
        }
        types = loadTypesFile(title, version);
    }
    if (!types || name.isEmpty())
        return false;
    QList<MStructureDef *> found;
    types->getAllDefsFromType(type, found);
    bool added = false;
    for (MStructureDef *definition : found) {
        if (definition->UserTypes.indexOf(name, false) >= 0)
            continue;
        MStructureType userType;
        userType.name = name;
        userType.definition_ref_id = definition->DBIndex;
        userType.structType = type;
        definition->UserTypes.append(userType);
        added = true;
    }
    if (!added)
        return false;
    try {
        ProjectModificationClass::saveData(TypesFile(), nullptr, types.get(), title, version, true, true);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

MFileHeaderList TProjektBildstrukturFormDataAquisitionQuillform::GetFilesInProject(const MFileTypes &types)
{
    if (!getDB().IsProjectOpen())
        return {};
    return getDB().GetFilesInProject(types);
}

MFileHeaderList TProjektBildstrukturFormDataAquisitionQuillform::designerFiles(const MFileTypes &types)
{
    MFileHeaderList result;
    for (const MFileHeader &header : GetFilesInProject(types))
        if (isDesignerFile(header))
            result.append(header);
    return result;
}

bool TProjektBildstrukturFormDataAquisitionQuillform::onRoot(const MFileHeader &header)
{
    const MStructure *root = getProjectRoot();
    return root && HasAssignment(header, root->Guid);
}

MFileHeader TProjektBildstrukturFormDataAquisitionQuillform::storedHeader(const QUuid &FileGUID)
{
    if (FileGUID.isNull() || !getDB().IsProjectOpen())
        return {};
    return getDB().GetFilesInProject(FileGUID).value(0);
}

bool TProjektBildstrukturFormDataAquisitionQuillform::isFileCheckedIn(const QUuid &FileGUID)
{
    if (FileGUID.isNull())
        return false;
    // Captured files hang at the grid's node, not at the root: any designer
    // file of that GUID counts, or each new check-in would store a copy.
    const MFileHeaderList files = designerFiles({MFileType::fileTypeImage, MFileType::fileTypeProjectAdditional});
    return files.Index(FileGUID) >= 0;
}

bool TProjektBildstrukturFormDataAquisitionQuillform::isDesignFileCheckedIn(QUuid &FileGUID)
{
    FileGUID = QUuid();
    for (const MFileHeader &header : designerFiles({MFileType::fileTypeProjectAdditional})) {
        if (onRoot(header)) {
            FileGUID = header.Guid;
            return true;
        }
    }
    return false;
}

QString TProjektBildstrukturFormDataAquisitionQuillform::CheckOutFile(QString &Filename, const QUuid &FileGUID)
{
    MFileHeader header;
    const QString path = checkOut_File(getDB().TempPath(), FileGUID, MFileResolution::resFull, header, false);
    Filename = header[MFileResolution::resFull];
    return path;
}

MFileHeader TProjektBildstrukturFormDataAquisitionQuillform::CheckOutFile(const QUuid &FileGUID)
{
    MFileHeader header;
    checkOut_File(getDB().TempPath(), FileGUID, MFileResolution::resFull, header, false);
    return header;
}

bool TProjektBildstrukturFormDataAquisitionQuillform::DeleteFile(const QUuid &FileGUID)
{
    if (FileGUID.isNull() || !getDB().IsProjectOpen())
        return false;
    const MFileHeaderList files = getDB().GetFilesInProject(FileGUID);
    for (const MFileHeader &header : files)
        getDB().DeleteFileDB(header);
    return !files.isEmpty();
}

bool TProjektBildstrukturFormDataAquisitionQuillform::CheckInFile(const QString &Filename, const QString &Caption,
    const QUuid &FileGUID, MFileType FileType, MFileHeader &Header)
{
    const QFileInfo info(Filename);
    if (!info.isFile() || !getDB().IsProjectOpen())
        return false;
    try {
        const QString md5 = fileMD5(Filename);
        TDBInterface &db = getDB();
        const auto copiesOf = [&]() {
            return FileType == MFileType::fileTypeImage ? writeCopiesBeside(Filename) : Copies();
        };

        if (isFileCheckedIn(FileGUID)) {
            MFileHeader header = storedHeader(FileGUID);
            if (header.MD5Tag != md5) {
                const Copies copies = copiesOf();
                header[MFileResolution::resFull] = info.fileName();
                header[MFileResolution::resThumb] = copies.Thumb.isEmpty() ? QString() : QFileInfo(copies.Thumb).fileName();
                header[MFileResolution::resSmall] = copies.Small.isEmpty() ? QString() : QFileInfo(copies.Small).fileName();
                header.Path.clear();
                header.MD5Tag = md5;
                MFileResolutions content {MFileResolution::resFull};
                if (!copies.Thumb.isEmpty())
                    content.insert(MFileResolution::resThumb);
                if (!copies.Small.isEmpty())
                    content.insert(MFileResolution::resSmall);
                if (db.CheckInFile(header, true, content, info.absolutePath()) != MDBError::errNone)
                    return false;
            }
            Header = header;
            return true;
        }

        const Copies copies = copiesOf();
        QUuid guid;
        if (db.CheckInNewFile(Filename, copies.Thumb, copies.Small, Caption, QString(), FileType,
                QDateTime::currentDateTime(), QString(), md5, false, guid)
            != MDBError::errNone)
            return false;
        MFileHeaderList headers = db.GetFilesInProject(MFileTypes {FileType});
        if (FileType == MFileType::fileTypeImage)
            if (ProjectModificationClass *tracker = GetProjectModification())
                tracker->checkNewCheckedInFiles({guid}, headers, true, false);
        const int at = headers.Index(guid);
        if (at < 0)
            return false;
        MFileHeader header = headers.at(at);
        if (const MStructure *node = ActiveGridNode ? ActiveGridNode() : nullptr)
            AddFileAssignment(header, node->Guid, MFileAssignmentType::assNode);
        if (!db.SetFileParentApp(header, MakeQFAcquisitionApplication()))
            return false;
        Header = header;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TProjektBildstrukturFormDataAquisitionQuillform::CheckInDesignFile(const QString &Filename)
{
    const QFileInfo info(Filename);
    if (!info.isFile() || !getDB().IsProjectOpen())
        return false;
    try {
        TDBInterface &db = getDB();
        QUuid stored;
        if (isDesignFileCheckedIn(stored)) {
            MFileHeader header = storedHeader(stored);
            header[MFileResolution::resFull] = info.fileName();
            header.Path.clear();
            return db.CheckInFile(header, true, {MFileResolution::resFull}, info.absolutePath())
                == MDBError::errNone;
        }
        QUuid guid;
        if (db.CheckInNewFile(Filename, QString(), QString(), DesignFileCaption(), QString(),
                MFileType::fileTypeProjectAdditional, QDateTime::currentDateTime(), QString(), QString(), false,
                guid)
            != MDBError::errNone)
            return false;
        MFileHeader header = storedHeader(guid);
        if (header.Guid.isNull())
            return false;
        if (const MStructure *root = getProjectRoot())
            AddFileAssignment(header, root->Guid, MFileAssignmentType::assNode);
        return db.SetFileParentApp(header, MakeQFAcquisitionApplication());
    } catch (const std::exception &) {
        return false;
    }
}

bool TProjektBildstrukturFormDataAquisitionQuillform::CheckOutDesignFile(const QString &DestDir, QString &Filename)
{
    Filename.clear();
    QUuid stored;
    try {
        if (!isDesignFileCheckedIn(stored))
            return false;
        QDir().mkpath(DestDir);
        Filename = checkOut_File(DestDir, stored, MFileResolution::resFull);
    } catch (const std::exception &) {
        Filename.clear();
        return false;
    }
    return !Filename.isEmpty() && QFileInfo(Filename).isFile();
}

bool TProjektBildstrukturFormDataAquisitionQuillform::isQFDEsignFileAssigned(const MFileHeader &aFileHeader, int &index)
{
    index = -1;
    const QString name = QStringLiteral("QFDesignFile") + GUIDToString(aFileHeader.Guid) + QStringLiteral(".txt");
    for (qsizetype i = 0; i < aFileHeader.attachments.size(); ++i) {
        const MFileHeader &attachment = aFileHeader.attachments.at(i);
        if (attachment.FileType == MFileType::fileTypeProjectAdditional
            && attachment[MFileResolution::resFull] == name) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
