#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"

#include "formdesigner/acquisition/QuillformStores.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/CellServices.h"

#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "common/system/Utilities.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "helpers/QuillformFixture.h"
#include "support/QtTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using CommonStructs::MFileType;

namespace {

QByteArray Read(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void Write(const QString &file, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QString Md5Of(const QString &file)
{
    return QString::fromLatin1(QCryptographicHash::hash(Read(file), QCryptographicHash::Md5).toHex());
}

int NodeAssignments(const MFileHeader &header)
{
    return static_cast<int>(std::count_if(header.assignments.cbegin(), header.assignments.cend(),
        [](const MFileAssignment &a) { return a.Typ == MFileAssignmentType::assNode; }));
}

QSize PictureSize(const QString &file)
{
    return QImageReader(file).size();
}

class QuillformAdapter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto made = std::make_unique<TProjektBildstrukturFormDataAquisitionQuillform>();
        adapter = made.get();
        InstallDataAquisition(std::move(made));
        QDir().mkpath(path(QStringLiteral("db")));
        project = QuillformTest::MakeProject(path(QStringLiteral("db")));
    }
    void TearDown() override
    {
        if (MProjectManagement *management = GetProjectManagement())
            management->setActProject(nullptr);
        adapter->deinitialize_ProjektBildstruktur();
        FreeProjectModification();
        quiro::FreeProjectManagement();
        FreeDataAquisition();
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    void open() { adapter->initialize_ProjektBildstruktur(QuillformTest::GuidText(project.Guid), project.Database); }
    // As the start-up does: the manager and the tracker see the project.
    void withTracker()
    {
        quiro::CreateProjectManagement()->setActProject(adapter->getActProject());
        CreateProjectModification();
    }
    TDBInterface &db() { return adapter->getDB(); }
    MFileHeader stored(const QUuid &guid) { return db().GetFilesInProject(guid).value(0); }
    int fileCount() { return static_cast<int>(db().GetFilesInProject(CommonStructs::MFileTypes {}).size()); }
    MStructure *firstChild() { return adapter->getProjectRoot()->getChildren().value(0); }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard documents {"QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("dokumente"))};
    const EnvGuard commonDocuments {"QD_COMMON_DOCUMENTS_DIR", dir.filePath(QStringLiteral("alle"))};
    const EnvGuard temp {"TMPDIR", dir.filePath(QStringLiteral("temp"))};
    TProjektBildstrukturFormDataAquisitionQuillform *adapter = nullptr;
    MProjectHeader project;
};

TEST_F(QuillformAdapter, AnswersForTheProjectItOpenedItself)
{
    TProjektBildstrukturFormDataAquisition &view = *GetDataAquisition();
    ASSERT_EQ(&view, adapter);
    EXPECT_EQ(view.convert_NodeTitle(QStringLiteral("Projekt")), QStringLiteral("Projekt"));
    EXPECT_EQ(adapter->getProjectStructureDef(), nullptr);

    open();
    ASSERT_NE(adapter->getActProject(), nullptr);
    EXPECT_EQ(adapter->getActProject()->Header.Guid, project.Guid);
    EXPECT_EQ(view.getProjectRoot(), adapter->getActProject()->Root.get());
    EXPECT_EQ(adapter->getProjectStructureDef(), adapter->getActProject()->structureDef.get());
    EXPECT_EQ(view.convert_NodeTitle(QStringLiteral("Projekt")), QStringLiteral("Haus Müller"));
    EXPECT_FALSE(view.getkopierteBilderLoeschen());
    EXPECT_FALSE(view.DragDropPicture({}));
    EXPECT_FALSE(view.DragDropPictureDoTreeChange());
    EXPECT_TRUE(adapter->getFileHeader(QUuid::createUuid()).Guid.isNull());
    ASSERT_NE(adapter->ProjektBildstruktur, nullptr);
    // The view shows the building structure, not the filing nodes.
    EXPECT_NE(adapter->ProjektBildstruktur->getRootNode(), nullptr);

    adapter->deinitialize_ProjektBildstruktur();
    EXPECT_EQ(adapter->getActProject(), nullptr);
    EXPECT_EQ(adapter->ProjektBildstruktur, nullptr);
    EXPECT_FALSE(db().IsProjectOpen());
    adapter->deinitialize_ProjektBildstruktur();
}

TEST_F(QuillformAdapter, TheTypesFileCompletesTheUserTypesAtOpen)
{
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> types;
    QString name;
    double version = 0;
    ASSERT_TRUE(ProjectModificationClass::LoadData(
        QuillformTest::ShippedConfiguration(), root, types, name, version, false, true));
    QList<MStructureDef *> buildings;
    types->getAllDefsFromType(ProjectStructureElemType::building, buildings);
    ASSERT_FALSE(buildings.isEmpty());
    for (MStructureDef *building : buildings) {
        building->UserTypes.addName(QStringLiteral("Altbau"));
        building->UserTypes.addName(QStringLiteral("< Standard >"));
    }
    const QString folder = dir.filePath(QStringLiteral("dokumente/Quiro/2013/projectconfigs"));
    QDir().mkpath(folder);
    ProjectModificationClass::saveData(folder + QStringLiteral("/Types.deu"), nullptr, types.get(),
        QStringLiteral("Typen"), 1.0, false, true);

    open();
    QList<MStructureDef *> opened;
    adapter->getProjectStructureDef()->getAllDefsFromType(ProjectStructureElemType::building, opened);
    ASSERT_FALSE(opened.isEmpty());
    for (const MStructureDef *building : opened) {
        const int at = building->UserTypes.indexOf(QStringLiteral("Altbau"), false);
        ASSERT_GE(at, 0);
        EXPECT_EQ(building->UserTypes.at(at).id, 0);
        EXPECT_EQ(building->UserTypes.at(at).definition_ref_id, building->DBIndex);
        EXPECT_EQ(std::count_if(building->UserTypes.cbegin(), building->UserTypes.cend(),
                      [](const MStructureType &t) { return t.name == QStringLiteral("< Standard >"); }),
            1);
    }
    // Other kinds keep what they had.
    QList<MStructureDef *> rooms;
    adapter->getProjectStructureDef()->getAllDefsFromType(ProjectStructureElemType::room, rooms);
    for (const MStructureDef *room : rooms)
        EXPECT_LT(room->UserTypes.indexOf(QStringLiteral("Altbau"), false), 0);

    // The lists of a kind, from the file and from the project.
    using T = ProjectStructureElemType;
    const auto fromFile = adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::building);
    ASSERT_TRUE(fromFile);
    EXPECT_GE(fromFile->indexOf(QStringLiteral("Altbau"), false), 0);
    const auto fromProject = adapter->getProjectStructureElemTypeStructureTypeListFromProject(T::building);
    ASSERT_TRUE(fromProject);
    EXPECT_GE(fromProject->indexOf(QStringLiteral("Altbau"), false), 0);
    EXPECT_FALSE(adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::usertype));

    // A new type goes into the file, once.
    EXPECT_TRUE(adapter->AppendUserType(T::building, QStringLiteral("Neubau")));
    EXPECT_FALSE(adapter->AppendUserType(T::building, QStringLiteral("Neubau")));
    EXPECT_FALSE(adapter->AppendUserType(T::usertype, QStringLiteral("Neubau")));
    const auto extended = adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::building);
    ASSERT_TRUE(extended);
    EXPECT_GE(extended->indexOf(QStringLiteral("Neubau"), false), 0);
    EXPECT_GE(extended->indexOf(QStringLiteral("Altbau"), false), 0);
}

TEST_F(QuillformAdapter, WithoutATypesFileTheListsAreMissingUntilATypeIsAdded)
{
    using T = ProjectStructureElemType;
    EXPECT_FALSE(adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::building));
    EXPECT_FALSE(adapter->getProjectStructureElemTypeStructureTypeListFromProject(T::building));
    // Without a project nothing can start the file.
    EXPECT_FALSE(adapter->AppendUserType(T::building, QStringLiteral("Neubau")));
    open();
    EXPECT_FALSE(adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::building));
    EXPECT_TRUE(adapter->getProjectStructureElemTypeStructureTypeListFromProject(T::building));
    ASSERT_TRUE(adapter->AppendUserType(T::building, QStringLiteral("Neubau")));
    EXPECT_TRUE(QFileInfo::exists(adapter->TypesFile()));
    const auto fromFile = adapter->getProjectStructureElemTypeStructureTypeListFromFile(T::building);
    ASSERT_TRUE(fromFile);
    EXPECT_GE(fromFile->indexOf(QStringLiteral("Neubau"), false), 0);
}

TEST_F(QuillformAdapter, AProjectThatCannotBeOpenedLeavesNoProjectAndNoView)
{
    for (const QString &guid : {QString(), QStringLiteral("kaputt"), QuillformTest::GuidText(QUuid::createUuid())}) {
        adapter->initialize_ProjektBildstruktur(guid, project.Database);
        EXPECT_EQ(adapter->getActProject(), nullptr) << guid.toStdString();
        EXPECT_EQ(adapter->ProjektBildstruktur, nullptr);
    }
    MFileHeader header;
    const QString file = path(QStringLiteral("notiz.txt"));
    Write(file, "x");
    EXPECT_FALSE(adapter->CheckInFile(file, QString(), QUuid(), MFileType::fileTypeProjectAdditional, header));
    EXPECT_FALSE(adapter->CheckInDesignFile(file));
}

TEST_F(QuillformAdapter, APictureIsStoredWithItsCopiesAndItsDigestAndUpdatedOnlyWhenChanged)
{
    open();
    withTracker();
    MStructure *gridNode = firstChild();
    ASSERT_NE(gridNode, nullptr);
    adapter->ActiveGridNode = [gridNode] { return gridNode; };
    const QString picture = path(QStringLiteral("fotos/bild.jpg"));
    QDir().mkpath(path(QStringLiteral("fotos")));
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    const int before = fileCount();

    MFileHeader header;
    ASSERT_TRUE(adapter->CheckInFile(picture, QStringLiteral("Foto 1"), QUuid(), MFileType::fileTypeImage, header));
    EXPECT_EQ(fileCount(), before + 1);
    EXPECT_EQ(PictureSize(path(QStringLiteral("fotos/bild_small.jpg"))), QSize(800, 600));
    EXPECT_EQ(PictureSize(path(QStringLiteral("fotos/bild_thumb.jpg"))), QSize(128, 96));
    MFileHeader row = stored(header.Guid);
    EXPECT_EQ(row.MD5Tag, Md5Of(picture));
    EXPECT_EQ(row.MD5Tag, row.MD5Tag.toLower());
    EXPECT_EQ(row.Caption, QStringLiteral("Foto 1"));
    EXPECT_TRUE(HasAssignment(row, gridNode->Guid));
    // The tracker filed the new picture under the day's photos as well.
    EXPECT_EQ(NodeAssignments(row), 2);
    ASSERT_EQ(row.applications.size(), 1);
    EXPECT_TRUE(IsQFDesignerApplication(row.applications.first()));
    // Found again though it hangs at the grid's node, not at the root.
    EXPECT_TRUE(adapter->isFileCheckedIn(header.Guid));
    const QString out = path(QStringLiteral("aus"));
    QDir().mkpath(out);
    db().SetTempPath(out);
    MFileHeader copies;
    ASSERT_EQ(db().CheckoutFile(header.Guid, {MFileResolution::resThumb, MFileResolution::resSmall}, copies),
        MDBError::errNone);
    EXPECT_EQ(PictureSize(out + QStringLiteral("/bild_small.jpg")), QSize(800, 600));
    EXPECT_EQ(PictureSize(out + QStringLiteral("/bild_thumb.jpg")), QSize(128, 96));

    // Unchanged: nothing is stored, the stored header comes back.
    MFileHeader again;
    ASSERT_TRUE(adapter->CheckInFile(picture, QStringLiteral("Foto 1"), header.Guid, MFileType::fileTypeImage, again));
    EXPECT_EQ(again.Guid, header.Guid);
    EXPECT_EQ(fileCount(), before + 1);

    // Changed: the same row takes the new content and digest.
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    ASSERT_TRUE(adapter->CheckInFile(picture, QStringLiteral("Foto 1"), header.Guid, MFileType::fileTypeImage, again));
    EXPECT_EQ(fileCount(), before + 1);
    EXPECT_EQ(stored(header.Guid).MD5Tag, Md5Of(picture));
    const QString full = adapter->CheckOutFile(header.Guid)[MFileResolution::resFull];
    EXPECT_EQ(full, QStringLiteral("bild.jpg"));
    EXPECT_EQ(Read(QDir(db().TempPath()).filePath(full)), Read(picture));

    EXPECT_FALSE(adapter->CheckInFile(path(QStringLiteral("fotos/fehlt.jpg")), QString(), QUuid(),
        MFileType::fileTypeImage, again));
}

TEST_F(QuillformAdapter, OtherMediaHaveNoCopiesAndNoNodeWithoutAGrid)
{
    open();
    const QString sound = path(QStringLiteral("medien/ton.wav"));
    Write(sound, "RIFF....WAVEfmt ");
    MFileHeader header;
    ASSERT_TRUE(adapter->CheckInFile(sound, QStringLiteral("Ton"), QUuid(), MFileType::fileTypeProjectAdditional, header));
    EXPECT_EQ(QDir(path(QStringLiteral("medien"))).entryList(QDir::Files), QStringList {QStringLiteral("ton.wav")});
    const MFileHeader row = stored(header.Guid);
    EXPECT_EQ(row.MD5Tag, Md5Of(sound));
    EXPECT_EQ(NodeAssignments(row), 0);
    ASSERT_EQ(row.applications.size(), 1);
    EXPECT_TRUE(IsQFDesignerApplication(row.applications.first()));
    // A captured file is no design set.
    QUuid design;
    EXPECT_FALSE(adapter->isDesignFileCheckedIn(design));

    QString name;
    const QString checkedOut = adapter->CheckOutFile(name, header.Guid);
    EXPECT_EQ(name, QStringLiteral("ton.wav"));
    EXPECT_EQ(Read(checkedOut), Read(sound));
    EXPECT_TRUE(adapter->DeleteFile(header.Guid));
    EXPECT_FALSE(adapter->DeleteFile(header.Guid));
    EXPECT_TRUE(adapter->CheckOutFile(name, header.Guid).isEmpty());
}

TEST_F(QuillformAdapter, TheDesignSetRoundTripsThroughTheProjectRoot)
{
    open();
    const QString out = path(QStringLiteral("zurueck"));
    QString fileName = QStringLiteral("alt");
    QUuid guid = QUuid::createUuid();
    EXPECT_FALSE(adapter->isDesignFileCheckedIn(guid));
    EXPECT_TRUE(guid.isNull());
    EXPECT_FALSE(adapter->CheckOutDesignFile(out, fileName));
    EXPECT_TRUE(fileName.isEmpty());

    const QString designs = path(QStringLiteral("lokal/Designs.txt"));
    Write(designs, "Layout 1\r\n");
    ASSERT_TRUE(adapter->CheckInDesignFile(designs));
    ASSERT_TRUE(adapter->isDesignFileCheckedIn(guid));
    const MFileHeader row = stored(guid);
    EXPECT_EQ(row.Caption, QStringLiteral("QF-Designer-Datei"));
    EXPECT_EQ(row.FileType, MFileType::fileTypeProjectAdditional);
    EXPECT_TRUE(HasAssignment(row, adapter->getProjectRoot()->Guid));
    ASSERT_TRUE(adapter->CheckOutDesignFile(out, fileName));
    EXPECT_EQ(fileName, out + QStringLiteral("/Designs.txt"));
    EXPECT_EQ(Read(fileName), QByteArray("Layout 1\r\n"));

    // Checked in again, the one design file takes the new content.
    const int count = fileCount();
    Write(designs, "Layout 1\r\nLayout 2\r\n");
    ASSERT_TRUE(adapter->CheckInDesignFile(designs));
    EXPECT_EQ(fileCount(), count);
    QUuid same;
    ASSERT_TRUE(adapter->isDesignFileCheckedIn(same));
    EXPECT_EQ(same, guid);
    ASSERT_TRUE(adapter->CheckOutDesignFile(path(QStringLiteral("zweimal")), fileName));
    EXPECT_EQ(Read(fileName), QByteArray("Layout 1\r\nLayout 2\r\n"));

    EXPECT_FALSE(adapter->CheckInDesignFile(path(QStringLiteral("lokal/fehlt.txt"))));
}

TEST(QuillformDesignAttachment, IsFoundByItsExactName)
{
    MFileHeader file;
    file.Guid = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
    const QString name = QStringLiteral("QFDesignFile{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}.txt");
    struct Case
    {
        const char *what;
        QString attachment;
        MFileType type;
        int index;
    } cases[] = {
        {"the design file", name, MFileType::fileTypeProjectAdditional, 1},
        {"another kind", name, MFileType::fileTypeImage, -1},
        {"lower-case GUID", name.toLower().replace(QStringLiteral("qfdesignfile"), QStringLiteral("QFDesignFile")),
            MFileType::fileTypeProjectAdditional, -1},
        {"another file's", QStringLiteral("QFDesignFile{00000000-0000-0000-0000-000000000001}.txt"),
            MFileType::fileTypeProjectAdditional, -1},
    };
    for (const Case &c : cases) {
        MFileHeader sketch;
        sketch.FileType = MFileType::fileTypeProjectAdditional;
        sketch[MFileResolution::resFull] = QStringLiteral("velunorPrj_x.xml");
        MFileHeader attachment;
        attachment.FileType = c.type;
        attachment[MFileResolution::resFull] = c.attachment;
        file.attachments = {sketch, attachment};
        int index = 7;
        EXPECT_EQ(TProjektBildstrukturFormDataAquisitionQuillform::isQFDEsignFileAssigned(file, index), c.index >= 0)
            << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

// Through the designer's stores, as a media cell saves its value: every
// save of an unchanged photo finds the stored copy; a new photo replaces it.
TEST_F(QuillformAdapter, AMediaCellKeepsOneStoredCopyOfItsPhotoOverManySaves)
{
    open();
    withTracker();
    MStructure *gridNode = firstChild();
    ASSERT_NE(gridNode, nullptr);
    adapter->ActiveGridNode = [gridNode] { return gridNode; };
    MQuillformStores stores(*adapter);
    SetCellFileAccess(&stores);
    const auto photo = [this](const QString &name, Qt::GlobalColor color) {
        const QString file = path(QStringLiteral("fotos/") + name);
        QDir().mkpath(path(QStringLiteral("fotos")));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(file, "JPEG", 85));
        return file;
    };
    const auto designerPictures = [this]() {
        QStringList digests;
        for (const MFileHeader &file : db().GetFilesInProject(CommonStructs::MFileTypes {MFileType::fileTypeImage}))
            for (const MApplication &app : file.applications)
                if (IsQFDesignerApplication(app))
                    digests << file.MD5Tag;
        return digests;
    };
    twCellElementMultimedia cell;
    cell.setMultimediaType(MMultimediaType::MT_Image);
    MMultimediaFile file;
    file.Filename = photo(QStringLiteral("eins.jpg"), Qt::darkRed);
    file.Caption = QStringLiteral("Foto 1");
    cell.setFilename(file);
    for (int save = 0; save < 3; ++save)
        cell.valueToString();
    EXPECT_EQ(designerPictures(), QStringList {Md5Of(file.Filename)});
    const QUuid first = cell.FileGuid();

    // A value read back (a reopened form) names the same stored copy.
    twCellElementMultimedia reread;
    reread.setMultimediaType(MMultimediaType::MT_Image);
    QString line = cell.valueToString();
    line = line.mid(line.indexOf(u'|') + 1);
    reread.valueFromString(line);
    reread.valueToString();
    EXPECT_EQ(reread.FileGuid(), first);
    EXPECT_EQ(designerPictures().size(), 1);

    // A new photo through the record action: the old copy goes, the new
    // one is stored once.
    struct NewPhoto : MCellMediaForms
    {
        QString next;
        bool RunMediaForm(MMultimediaType, MMultimediaFile &f, QWidget *) override
        {
            f.Filename = next;
            f.Caption = QStringLiteral("Foto 2");
            return true;
        }
        QString NotesImageFile(const QString &) override { return {}; }
    } forms;
    forms.next = photo(QStringLiteral("zwei.jpg"), Qt::darkBlue);
    SetCellMediaForms(&forms);
    ASSERT_TRUE(cell.recordAction(nullptr));
    cell.valueToString();
    cell.valueToString();
    EXPECT_EQ(designerPictures(), QStringList {Md5Of(forms.next)});
    EXPECT_NE(cell.FileGuid(), first);
    SetCellMediaForms(nullptr);
    SetCellFileAccess(nullptr);
    adapter->ActiveGridNode = nullptr;
}

} // namespace
