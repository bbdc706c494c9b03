#include "helpers/PictorControllerFixture.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"
#include "app/core/ProjectModificationClass.h"
#include "common/records/Records.h"

#include <QMimeData>
#include <QUrl>

using namespace photodoc;
using CommonStructs::IEVect_vx10Command;

namespace {

QString jpeg(const QString &folder, const QString &name, QColor colour)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = QDir(folder).filePath(name);
    image.save(file, "JPG");
    return file;
}

TImageEnVect &view()
{
    return *GetFrontendClass()->Paintbox();
}

} // namespace

class PictorDragDropTest : public PictorControllerTest
{
protected:
    // The program makes the tracker at its start; it files new pictures.
    void SetUp() override
    {
        PictorControllerTest::SetUp();
        CreateProjectModification();
    }
    void TearDown() override
    {
        PictorControllerTest::TearDown();
        FreeProjectModification();
    }
    MPictorController &startWithPage()
    {
        MPictorController &c = start();
        addPage(c);
        // The first text is the picture's caption.
        text(c, 0).setIBelongToThisImage(picture(c).Guid());
        return c;
    }
    // A text drag from the numbering tab (or plain text) over the page.
    void dragText(MPictorController &c, IEVect_vx10Command command, const QString &carried)
    {
        c.activeDragItemKind = TIEVObjectKind::iekTEXT;
        c.dropText = carried;
        view().SetObjConstructionCommand(-1, command);
    }
    void dropOnText(MPictorController &c, int i)
    {
        const QPoint at = middleOfText(text(c, i).ID());
        TDragInformation info;
        info.Kind = TIEVObjectKind::iekTEXT;
        info.ID = text(c, i).ID();
        c.DragObjectDrop(info, at.x(), at.y());
    }
    // Checks files into the project and answers their GUIDs in the order of
    // the project's file list.
    QList<QUuid> projectPictures(MPictorController &c)
    {
        QList<QUuid> guids;
        for (const MFileHeader &h : GetDataAquisition()->GetFilesInProject())
            guids.append(h.Guid);
        (void)c;
        return guids;
    }
    QStringList projectPictureNames()
    {
        QStringList names;
        for (const MFileHeader &h : GetDataAquisition()->GetFilesInProject())
            names.append(h[MFileResolution::resFull]);
        return names;
    }
};

TEST_F(PictorDragDropTest, DragOverAcceptsOnlyWhatTheDraggedTextFits)
{
    MPictorController &c = startWithPage();
    struct Case
    {
        const char *what;
        IEVect_vx10Command command;
        int overText;
        bool accepted;
    } const cases[] = {
        {"picture number over a caption", IEVect_vx10Command::vx10_BildNummerierung, 0, true},
        {"picture number over a picture-number text", IEVect_vx10Command::vx10_BildNummerierung, 1, false},
        {"plain text over a caption", IEVect_vx10Command::vx10_Text, 0, true},
        {"plain text over a picture-number text", IEVect_vx10Command::vx10_Text, 1, false},
    };
    for (const Case &k : cases) {
        dragText(c, k.command, QStringLiteral("x"));
        const QPoint at = middleOfText(text(c, k.overText).ID());
        EXPECT_EQ(c.isdragOverAccept(at.x(), at.y()), k.accepted) << k.what;
    }
    // A picture dragged from the tree is taken by the picture frame only.
    c.StartDrag();
    const QPoint frame = middleOfLayer(picture(c).ImgGuid());
    EXPECT_TRUE(c.isdragOverAccept(frame.x(), frame.y()));
    const QPoint caption = middleOfText(text(c, 0).ID());
    EXPECT_FALSE(c.isdragOverAccept(caption.x(), caption.y()));
    c.EndDrag();
    EXPECT_EQ(c.activeDragItemKind, TIEVObjectKind::iekNONE);

    // The main window's test follows the last object entered.
    dragText(c, IEVect_vx10Command::vx10_BildNummerierung, QStringLiteral("x"));
    TDragInformation over;
    over.Kind = TIEVObjectKind::iekTEXT;
    over.ID = text(c, 1).ID();
    c.DragObjectEnter(over);
    EXPECT_FALSE(c.DragOver());
    EXPECT_TRUE(text(c, 1).IsHighlighted());
    over.ID = text(c, 0).ID();
    c.DragObjectEnter(over);
    EXPECT_TRUE(c.DragOver());
    EXPECT_TRUE(text(c, 0).IsHighlighted());
    EXPECT_FALSE(text(c, 1).IsHighlighted()) << "one highlight at a time";
    c.DragObjectLeave(over);
    EXPECT_FALSE(text(c, 0).IsHighlighted());
    over.ID = text(c, 1).ID();
    c.DragObjectLeave(over);
    EXPECT_TRUE(c.activeDragOverKind.isEmpty());
    EXPECT_FALSE(c.DragOver());
}

TEST_F(PictorDragDropTest, DroppedTextsReplaceOrAppendAndSetPatterns)
{
    MPictorController &c = startWithPage();
    c.SetAttachTexts(false);
    dragText(c, IEVect_vx10Command::vx10_Text, QStringLiteral("Nordseite"));
    dropOnText(c, 0);
    EXPECT_EQ(text(c, 0).Text(), QStringLiteral("Nordseite"));

    c.SetAttachTexts(true);
    dragText(c, IEVect_vx10Command::vx10_Text, QStringLiteral("Fenster"));
    dropOnText(c, 0);
    EXPECT_TRUE(text(c, 0).Text().startsWith(QStringLiteral("Nordseite")));
    EXPECT_TRUE(text(c, 0).Text().endsWith(QStringLiteral("Fenster")));

    // A picture-numbering text dropped on the caption sets the pattern.
    c.SetAttachTexts(false);
    dragText(c, IEVect_vx10Command::vx10_BildNummerierung, QStringLiteral("Bild ##"));
    dropOnText(c, 0);
    EXPECT_EQ(c.Doc()->lPicEnumText, QStringLiteral("Bild ##"));
    EXPECT_TRUE(text(c, 1).Text().startsWith(QStringLiteral("Bild "))) << text(c, 1).Text().toStdString();

    // A page-numbering text sets the page pattern; a text dropped on a
    // page-numbering text changes nothing.
    TPageElementGroup &p = page(c);
    auto *number = static_cast<TPageElementText *>(p.addPageElement(std::make_unique<TPageElementText>(
        p.getPage(), QStringLiteral("1"), 0.1, 0.9, 0.4, 0.05, QUuid(), false, true, QUuid())));
    c.Doc()->refresh(true);
    dragText(c, IEVect_vx10Command::vx10_SeitenNummerierung, QStringLiteral("Seite ## von ++"));
    dropOnText(c, 0);
    EXPECT_EQ(c.Doc()->lPageEnumText, QStringLiteral("Seite ## von ++"));
    EXPECT_EQ(number->Text(), QStringLiteral("Seite 1 von 1"));
    dragText(c, IEVect_vx10Command::vx10_Text, QStringLiteral("Dach"));
    const QPoint at = middleOfText(number->ID());
    TDragInformation info;
    info.Kind = TIEVObjectKind::iekTEXT;
    info.ID = number->ID();
    c.DragObjectDrop(info, at.x(), at.y());
    EXPECT_EQ(number->Text(), QStringLiteral("Seite 1 von 1"));
}

TEST_F(PictorDragDropTest, FilesDroppedAreCheckedInInNameOrderAndPicturesDropOnce)
{
    MPictorController &c = startWithPage();
    const QString in = path(QStringLiteral("in"));
    QDir().mkpath(in);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(jpeg(in, QStringLiteral("b.jpg"), Qt::red)),
        QUrl::fromLocalFile(jpeg(in, QStringLiteral("C.jpg"), Qt::green)),
        QUrl::fromLocalFile(jpeg(in, QStringLiteral("a.jpg"), Qt::blue)),
        QUrl::fromLocalFile(path(QStringLiteral("missing.jpg")))});
    EXPECT_TRUE(c.Drop(&files, {}));
    EXPECT_EQ(projectPictureNames(), (QStringList {"a.jpg", "b.jpg", "C.jpg"}));

    // Plain text and virtual files are no files.
    QMimeData plain;
    plain.setText(QStringLiteral("b.jpg"));
    EXPECT_FALSE(c.Drop(&plain, {}));
    QMimeData virtualFiles;
    virtualFiles.setData(
        QStringLiteral("application/x-qt-windows-mime;value=\"FileGroupDescriptorW\""), QByteArray(4, 0));
    virtualFiles.setUrls({QUrl::fromLocalFile(QDir(in).filePath(QStringLiteral("a.jpg")))});
    EXPECT_FALSE(c.Drop(&virtualFiles, {}));
    EXPECT_EQ(projectPictureNames().size(), 3);

    // A picture from the tree dropped twice on the frame: one check-out.
    MThumbnailGrid *thumbs = c.ProjektBildstruktur()->getPicturePreview();
    // The thumbnail of the first project picture, as the tree shows it.
    thumbs->AppendFile(QDir(in).filePath(QStringLiteral("a.jpg")), projectPictures(c).first());
    thumbs->setCurrentRow(0);
    c.ProjektBildstruktur()->beginViewDrag();
    EXPECT_EQ(c.activeDragItemKind, TIEVObjectKind::iekLAYERBITMAP);
    const QUuid dragged = c.ProjektBildstruktur()->dragDropInformation().SourceFileGUID;
    ASSERT_FALSE(dragged.isNull());
    TDragInformation info;
    info.Kind = TIEVObjectKind::iekLAYERBITMAP;
    info.GUID = picture(c).ImgGuid();
    const QPoint frame = middleOfLayer(picture(c).ImgGuid());
    c.DragObjectDrop(info, frame.x(), frame.y());
    ASSERT_EQ(c.bufferedFiles.size(), 1);
    const QString small = c.bufferedFiles.first();
    EXPECT_TRUE(QFileInfo::exists(small));
    EXPECT_EQ(picture(c).ImageGuid(), dragged);
    EXPECT_EQ(picture(c).SmallFilename(), small);
    EXPECT_FALSE(picture(c).ImageFilename().isEmpty());
    EXPECT_FALSE(picture(c).IsPlaceHolder());
    const QString full = picture(c).ImageFilename();

    c.Doc()->updateImage(picture(c).ImgGuid(), QString(), QString(), QUuid());
    c.DragObjectDrop(info, frame.x(), frame.y());
    EXPECT_EQ(c.bufferedFiles.size(), 1) << "the second drop uses the buffer";
    EXPECT_EQ(picture(c).SmallFilename(), small);
    EXPECT_EQ(picture(c).ImageFilename(), full);

    // The check-out folder is private to this run, not a fixed name in the
    // shared temporary folder.
    const QFileInfo folder(QFileInfo(small).absolutePath());
    EXPECT_EQ(folder.fileName(), QStringLiteral("EKLV_Pictor"));
    EXPECT_NE(QDir::cleanPath(folder.absolutePath()), QDir::cleanPath(QDir::tempPath()));
    const QFileInfo root(folder.absolutePath());
    EXPECT_EQ(
        root.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions());

    // The tree reports a picture checked in again: the frame follows.
    const QString newSmall = jpeg(in, QStringLiteral("a_small2.jpg"), Qt::yellow);
    c.PicturesChanged({{dragged, QString(), newSmall, QStringLiteral("/bilder/a2.jpg")}});
    EXPECT_EQ(picture(c).ImageFilename(), QStringLiteral("/bilder/a2.jpg"));
    EXPECT_EQ(QFileInfo(picture(c).SmallFilename()).fileName(), QStringLiteral("a_small2.jpg"));
    EXPECT_EQ(QFileInfo(picture(c).SmallFilename()).absolutePath(), QFileInfo(small).absolutePath());
}

TEST_F(PictorDragDropTest, ALoadedDocumentChecksItsPicturesOutAgain)
{
    MPictorController &c = startWithPage();
    const QString in = path(QStringLiteral("in"));
    QDir().mkpath(in);
    c.ImportDroppedFiles({jpeg(in, QStringLiteral("haus.jpg"), Qt::red)});
    const QList<QUuid> pictures = projectPictures(c);
    ASSERT_EQ(pictures.size(), 1);
    c.Doc()->updateImage(picture(c).ImgGuid(), QStringLiteral("/weg/haus.jpg"),
        QStringLiteral("/weg/haus_small.jpg"), pictures.first());
    const QString document = path(QStringLiteral("bericht.xml"));
    c.SaveDocument(document);
    c.LoadDocument(document);
    ASSERT_NE(c.Doc(), nullptr);
    ASSERT_EQ(c.bufferedImagesSmall.size(), 1);
    EXPECT_EQ(c.bufferedImagesSmall.first().Guid, pictures.first());
    EXPECT_TRUE(QFileInfo::exists(picture(c).SmallFilename()));
    EXPECT_EQ(picture(c).SmallFilename(), c.bufferedImagesSmall.first().Str);
    EXPECT_EQ(picture(c).ImageFilename(), c.bufferedImagesSmall.first().ExtData);
}
