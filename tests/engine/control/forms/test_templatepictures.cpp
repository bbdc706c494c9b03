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
#include <QFileInfo>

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

TEST_F(TemplatePicturesTest, AnEmptyProjectStartsTheOperationsAtTheStartPicture)
{
    load();
    ops().BearbeiteBild(MOperation::opFlipY, nullptr, std::nullopt);
    ASSERT_TRUE(getLoadSaveClass()->CreateEmptyProject());
    EXPECT_TRUE(ops().Operationen().empty());
    EXPECT_EQ(QFileInfo(ops().LCurrentImageFile).fileName(), QStringLiteral("start.jpg"));
}

TEST_F(TemplatePicturesTest, OlderProjectsOpenWithTheirTemplateAndTurnedPicture)
{
    // Each file its own picture and operation, so nothing is left from the
    // one before.
    struct Case
    {
        const char *name;
        const char *picture;
        QSize size;
        QByteArray text;
        MOperation operation;
        double heightOffset;
    } cases[] = {
        {"2013 without project settings", "giebel.jpg", QSize(120, 80),
            "<project version=\"2013\" application=\"Quiro\"><stretchparams name=\"D:\\alt\\giebel.jpg\" "
            "StrtchAppld=\"False\"/><image_operations><operation name=\"rotate_right\"/></image_operations>"
            "<project><item/></project></project>",
            MOperation::opRotRight, 0},
        {"predecessor", "scheune.jpg", QSize(100, 60),
            "<project version=\"2\" application=\"Ovista 3\"><template name=\"C:\\alt\\scheune.jpg\" "
            "height=\"310\"/><image_operations><operation name=\"rotate_left\"/></image_operations>"
            "<ProgramMode>1</ProgramMode><project><item/></project></project>",
            MOperation::opRotLeft, -310},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString picture = writePicture(QString::fromLatin1(c.picture), c.size);
        const QString file = work.filePath(QStringLiteral("alt.xml"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.text);
        }
        ASSERT_TRUE(getLoadSaveClass()->LoadProject(file, false, false));
        if (c.heightOffset) {
            EXPECT_EQ(getProjectMigartionClass()->HeightOffsetPoint.z, c.heightOffset);
        }
        EXPECT_EQ(lastTemplate(), picture);
        ASSERT_EQ(ops().Operationen().size(), 1u);
        EXPECT_EQ(ops().Operationen()[0].code, c.operation);
        EXPECT_EQ(ops().LCurrentImageFile, picture);

        // The body loader replays the operations on the picture it shows.
        vxstXMLarchive::MXmlArchive xml;
        ASSERT_TRUE(xml.Set_xml(QString::fromUtf8(c.text)) && xml.readElemOpen(u"project"));
        ASSERT_TRUE(c.heightOffset ? project->Load_Ravok3Style(xml, work.path() + u'/')
                                   : project->Load_2011oldStyle(xml, work.path() + u'/'));
        EXPECT_EQ(host.picture().size(), c.size.transposed());
    }
}
