// Template pictures on a running engine: the picture put back after a lens
// correction and the picture of a predecessor project become templates, and
// the picture operations follow them.

#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/elements/BitmapObject.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/ProjectMigrationClass.h"
#include "helpers/FrontEndFixture.h"

#include <QFile>

namespace {

class TemplatePicturesTest : public FrontEndFixture
{
protected:
    QString lastTemplate() const
    {
        const int n = project->TemplateCount();
        auto *bitmap = n ? dynamic_cast<twBitmapObject *>(project->Template(n - 1)) : nullptr;
        return bitmap ? bitmap->path() : QString();
    }
    twImageOperations &ops() const { return *project->ImageOps(); }
};

} // namespace

TEST_F(TemplatePicturesTest, ACorrectedPictureBecomesTheTemplateWithAFreshOperationList)
{
    load();
    ops().BearbeiteBild(MOperation::opRotLeft, nullptr, std::nullopt);
    ASSERT_EQ(ops().Operationen().size(), 1u);
    const int before = project->TemplateCount();

    const QString corrected = writePicture(QStringLiteral("house_corrected.jpg"), QSize(400, 300));
    ASSERT_TRUE(getLoadSaveClass()->LensCorrection_ReloadPicture(corrected));
    EXPECT_EQ(project->TemplateCount(), before + 1);
    EXPECT_EQ(lastTemplate(), corrected);
    EXPECT_TRUE(ops().Operationen().empty());
    EXPECT_EQ(ops().LCurrentImageFile, corrected);

    // A missing file: no template, the list stays.
    ops().BearbeiteBild(MOperation::opFlipX, nullptr, std::nullopt);
    EXPECT_FALSE(getLoadSaveClass()->LensCorrection_ReloadPicture(work.filePath(QStringLiteral("gone.jpg"))));
    EXPECT_EQ(project->TemplateCount(), before + 1);
    EXPECT_EQ(ops().Operationen().size(), 1u);
}

TEST_F(TemplatePicturesTest, APredecessorProjectOpensWithItsTemplateAndTurnedPicture)
{
    const QString picture = writePicture(QStringLiteral("giebel.jpg"), QSize(120, 80));
    const QByteArray text = "<project version=\"2\" application=\"Ovista 3\">"
                            "<template name=\"C:\\alt\\giebel.jpg\" height=\"310\"/>"
                            "<image_operations><operation name=\"rotate_right\"/></image_operations>"
                            "<ProgramMode>1</ProgramMode><project><item/></project></project>";
    const QString file = work.filePath(QStringLiteral("alt.xml"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    ASSERT_TRUE(getLoadSaveClass()->LoadProject(file, false, false));
    EXPECT_EQ(getProjectMigartionClass()->HeightOffsetPoint.z, -310);
    EXPECT_EQ(lastTemplate(), picture);
    ASSERT_EQ(ops().Operationen().size(), 1u);
    EXPECT_EQ(ops().Operationen()[0].code, MOperation::opRotRight);

    // The body loader replays the operations on the picture it shows.
    vxstXMLarchive::MXmlArchive xml;
    ASSERT_TRUE(xml.Set_xml(QString::fromUtf8(text)) && xml.readElemOpen(u"project"));
    ASSERT_TRUE(project->Load_Ravok3Style(xml, work.path() + u'/'));
    EXPECT_EQ(host.pictureWidth(), 80);
    EXPECT_EQ(host.pictureHeight(), 120);
}
