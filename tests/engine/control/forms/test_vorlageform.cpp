// The template form: the pattern of the picture-open dialogs and adding a
// picture file as a template (".dxf" and missing files ignored).

#include "engine/control/forms/VorlageForm.h"
#include "engine/elements/BitmapObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "helpers/RecordingEngine.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

using namespace recording;

namespace {
class VorlageForm : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        CreateElementClassifying();
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        ASSERT_TRUE(project->initialize());
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        FreeProjectManagement();
        FreeElementClassifying();
        EngineFixture::TearDown();
    }
    QString picture(const QString &name, const char *format)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QTemporaryDir dir;
    twProjectManagementClass *project = nullptr;
};
} // namespace

TEST_F(VorlageForm, ThePatternOffersTheSevenFiltersWithAlleFirst)
{
    TvxVorlageForm form;
    EXPECT_EQ(form.windowTitle(), "Vorlage");
    EXPECT_EQ(form.Od().title, "Bild laden");
    EXPECT_EQ(form.Od().typeIndex, 1);
    const QStringList parts = form.Od().filter.split('|');
    ASSERT_EQ(parts.size(), 14);
    EXPECT_EQ(parts[0], "Alle (*.jpg;*.jpeg;*.bmp,*.png,*.tif,*.pdf)");
    EXPECT_EQ(parts[1], "*.jpg;*.jpeg;*.bmp;*.png;*.tif;*.pdf");
    const QStringList masks = {parts[3], parts[5], parts[7], parts[9], parts[11], parts[13]};
    EXPECT_EQ(masks, QStringList({"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.tif", "*.pdf"}));
    form.show();
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("vorlageform")));
}

TEST_F(VorlageForm, AddPlacesPicturesAndIgnoresDxfAndMissingFiles)
{
    TvxVorlageForm form;
    const QString dxf = dir.filePath("plan.DXF");
    {
        QFile f(dxf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\nSECTION\n");
    }
    EXPECT_FALSE(form.Add(dxf, false));
    EXPECT_FALSE(form.Add(dir.filePath("missing.png"), false));
    EXPECT_EQ(project->TemplateCount(), 0);

    const QString png = picture("photo.png", "PNG");
    EXPECT_TRUE(form.Add(png, false));
    ASSERT_EQ(project->TemplateCount(), 1);
    auto *bitmap = dynamic_cast<twBitmapObject *>(project->Template(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->path(), png);
    // A file that only calls itself a picture with upper-case letters is taken too.
    EXPECT_TRUE(form.Add(picture("second.JPG", "JPG"), true));
    EXPECT_EQ(project->TemplateCount(), 2);
}
