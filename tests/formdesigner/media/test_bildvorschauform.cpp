#include "formdesigner/media/BildVorschauForm.h"

#include "formdesigner/media/CamClass.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture with a distinct colour in each corner.
QImage Corners()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(2, 1, qRgb(0, 0, 0));
    return image;
}

// Smooth colours: survives JPEG at quality 100 almost unchanged.
QImage Gradient()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    return image;
}

int MaxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1000;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// Small readers of the two formats Qt does not read.
QImage ReadTga(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = f.readAll();
    if (d.size() < 18 || d[2] != 2 || quint8(d[16]) != 24)
        return {};
    const int w = quint8(d[12]) | quint8(d[13]) << 8, h = quint8(d[14]) | quint8(d[15]) << 8;
    const bool topDown = quint8(d[17]) & 0x20;
    QImage image(w, h, QImage::Format_RGB32);
    qsizetype p = 18 + quint8(d[0]);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x, p += 3)
            image.setPixel(
                x, topDown ? row : h - 1 - row, qRgb(quint8(d[p + 2]), quint8(d[p + 1]), quint8(d[p])));
    return image;
}

QImage ReadPcx(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = f.readAll();
    if (d.size() < 128 || d[0] != 10 || d[2] != 1 || d[3] != 8 || d[65] != 3)
        return {};
    auto le16 = [&d](int at) { return quint8(d[at]) | quint8(d[at + 1]) << 8; };
    const int w = le16(8) - le16(4) + 1, h = le16(10) - le16(6) + 1, bpl = le16(66);
    QByteArray raw;
    for (qsizetype p = 128; p < d.size() && raw.size() < qsizetype(bpl) * 3 * h;) {
        const auto b = quint8(d[p++]);
        if ((b & 0xC0) == 0xC0 && p < d.size())
            raw.append(QByteArray(b & 0x3F, d[p++]));
        else
            raw.append(char(b));
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const qsizetype row = qsizetype(y) * bpl * 3;
            image.setPixel(
                x, y, qRgb(quint8(raw[row + x]), quint8(raw[row + bpl + x]), quint8(raw[row + 2 * bpl + x])));
        }
    return image;
}

class PhotoFormTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    QTemporaryDir pictures;
    EnvGuard tmpdir {"TMPDIR", temp.path()};
    ScriptedPromptGuard scripted;
    std::unique_ptr<twCamClass> previousCam
        = SetCamClass(std::make_unique<twCamClass>(nullptr, [] { return std::unique_ptr<MCameraModule>(); }));
    TBildVorschauForm form;

    void TearDown() override { SetCamClass(std::move(previousCam)); }

    QString picture(const QString &name, const QImage &image)
    {
        const QString path = QDir(pictures.path()).filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    bool run(const MMultimediaFile &record, std::function<void()> body, bool take = true)
    {
        scripted->onDialog = [this, body, take](QDialog &) {
            body();
            if (take)
                form.OkBtnClick();
        };
        return form.Execute(record);
    }
};

TEST_F(PhotoFormTest, ANewPhotoTakenWithoutChangeKeepsAnUnwrittenTemporaryName)
{
    MMultimediaFile record {QStringLiteral("Haus"), QString(), true};
    record.isTemp = false;
    EXPECT_TRUE(run(record, [] {}));
    EXPECT_TRUE(form.NewFile);
    EXPECT_EQ(form.MultimediaFile.Filename, QDir(temp.path()).filePath(QStringLiteral("Foto.jpg")));
    EXPECT_FALSE(QFileInfo::exists(form.MultimediaFile.Filename));
    EXPECT_EQ(form.MultimediaFile.Caption, QStringLiteral("Haus"));
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(PhotoFormTest, RotatedPngTakenWithYesIsWrittenAsJpegBesideTheWorkingCopy)
{
    const MMultimediaFile record {
        QStringLiteral("Bild"), picture(QStringLiteral("picture.png"), Gradient()), false};
    scripted->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(run(record, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Foto picture.png"));
        form.rotLeftClick();
        form.rotRightClick();
    }));
    EXPECT_EQ(scripted->messages(), QStringList({QStringLiteral("Änderungen speichern?")}));
    const QString jpeg = QDir(temp.path()).filePath(QStringLiteral("picture.jpg"));
    EXPECT_EQ(form.MultimediaFile.Filename, jpeg);
    QImageReader reader(jpeg);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_LE(MaxDifference(reader.read().convertToFormat(QImage::Format_RGB32), Gradient()), 6);
    EXPECT_TRUE(QFileInfo::exists(QDir(temp.path()).filePath(QStringLiteral("picture.png"))));
}

// Encoding a JPEG again at quality 100 would only make it larger: a photo
// taken as it came keeps its bytes; one whose pixels changed is encoded.
TEST_F(PhotoFormTest, AJpegKeepsItsBytesUnlessItsPixelsChanged)
{
    QImage noisy(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    const QString taken = QDir(pictures.path()).filePath(QStringLiteral("taken.jpg"));
    ASSERT_TRUE(noisy.save(taken, "JPEG", 75));
    QFile original(taken);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const auto written = [this]() {
        QFile f(form.MultimediaFile.Filename);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct
    {
        const char *what;
        std::function<void(TBildVorschauForm &)> edit;
        bool kept;
    } cases[] = {
        {"opened", [](TBildVorschauForm &) {}, true},
        {"rotated", [](TBildVorschauForm &f) { f.rotRightClick(); }, false},
        {"mirrored", [](TBildVorschauForm &f) { f.mirrVertClick(); }, false},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(run({QStringLiteral("Foto"), QString(), true}, [&] {
            form.LoadPictureFile(taken);
            c.edit(form);
        })) << c.what;
        EXPECT_EQ(QImageReader(form.MultimediaFile.Filename).format(), QByteArray("jpeg")) << c.what;
        EXPECT_EQ(written() == bytes, c.kept) << c.what;
    }
}

TEST_F(PhotoFormTest, AnsweringNoKeepsTheWorkingCopyAndStillTakes)
{
    const MMultimediaFile record {QString(), picture(QStringLiteral("keep.jpg"), Gradient()), false};
    scripted->buttons = {QMessageBox::No};
    EXPECT_TRUE(run(record, [this] { form.mirrHorClick(); }));
    const QString copy = QDir(temp.path()).filePath(QStringLiteral("keep.jpg"));
    EXPECT_EQ(form.MultimediaFile.Filename, copy);
    QFile a(copy), b(record.Filename);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(PhotoFormTest, RotateAndMirrorMoveTheCorners)
{
    const MMultimediaFile record {QString(), picture(QStringLiteral("c.png"), Corners()), false};
    run(
        record,
        [this] {
            form.rotLeftClick(); // counter-clockwise: the top-right corner goes to the top-left
            ASSERT_EQ(form.picture().size(), QSize(2, 3));
            EXPECT_EQ(form.picture().pixel(0, 0), qRgb(0, 255, 0));
            EXPECT_EQ(form.picture().pixel(0, 2), qRgb(255, 0, 0));
            form.rotRightClick();
            EXPECT_EQ(form.picture().pixel(0, 0), qRgb(255, 0, 0));
            form.mirrHorClick();
            EXPECT_EQ(form.picture().pixel(2, 0), qRgb(255, 0, 0));
            form.mirrVertClick();
            EXPECT_EQ(form.picture().pixel(2, 1), qRgb(255, 0, 0));
            EXPECT_TRUE(form.Changed);
        },
        false);
}

TEST_F(PhotoFormTest, OpenAndPasteLoadThePicture)
{
    const QString source = picture(QStringLiteral("garten.jpg"), Gradient());
    scripted->texts = {source};
    run(
        {},
        [this] {
            form.OpenSBClick();
            EXPECT_EQ(form.picture().size(), QSize(64, 48));
            EXPECT_EQ(form.SymNameEdit->text(), QStringLiteral("garten"));
            EXPECT_EQ(form.MultimediaFile.Filename, QDir(temp.path()).filePath(QStringLiteral("garten.jpg")));
            EXPECT_FALSE(form.MultimediaFile.Filename.isEmpty());
            EXPECT_TRUE(form.Changed);

            form.NewSBClick();
            EXPECT_TRUE(form.picture().isNull());
            EXPECT_TRUE(form.SymNameEdit->text().isEmpty());
            QApplication::clipboard()->setImage(Corners());
            form.PasteFromCBClick();
            EXPECT_EQ(form.picture().size(), QSize(3, 2));
            EXPECT_FALSE(form.SymNameEdit->text().isEmpty()); // date and time
        },
        false);
    ASSERT_EQ(scripted->asked.size(), 2);
    EXPECT_EQ(scripted->asked[1].caption, QStringLiteral("Bilddateien (*.jpg;*.bmp)|*.jpg;*.bmp"));
}

TEST_F(PhotoFormTest, UnreadablePictureIsReported)
{
    const QString broken = QDir(pictures.path()).filePath(QStringLiteral("broken.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    run(
        {}, [&] { form.LoadPictureFile(broken); }, false);
    EXPECT_EQ(scripted->messages(),
        QStringList({QStringLiteral("Die angeforderte Datei: \n") + broken
            + QStringLiteral("\n konnte nicht geöffnet werden!")}));
}

TEST_F(PhotoFormTest, TimeStampEntriesShowTheirRow)
{
    const std::pair<const char *, bool> cases[] = {{"::31.12.2026 20:00:00", true}, {"::", false}};
    for (const auto &entry : cases) {
        const char *name = entry.first;
        const bool stamp = entry.second;
        SCOPED_TRACE(name);
        run(
            {QString(), QString::fromUtf8(name), false},
            [&] {
                EXPECT_EQ(form.TopPanel->height(), stamp ? 83 : 53);
                EXPECT_EQ(form.ZeitstempelE->isVisibleTo(&form), stamp);
                if (stamp) {
                    EXPECT_EQ(form.ZeitstempelE->text(), QStringLiteral("31.12.2026 20:00:00"));
                    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("photoform_timestamp")));
                }
            },
            false);
    }
    run(
        {}, [this] { form.ZeitstempelSBClick(); }, false);
    EXPECT_TRUE(IsShellNamespacePath(form.MultimediaFile.Filename));
    EXPECT_FALSE(form.Abbruch);
}

TEST_F(PhotoFormTest, KeysTellCtrlFromAlt)
{
    run(
        {},
        [this] {
            EXPECT_TRUE(form.HotKey(Qt::Key_O, Qt::ControlModifier));
            EXPECT_EQ(scripted->asked.last().kind, MScriptedPrompt::Asked::Kind::File);
            EXPECT_FALSE(form.HotKey(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier));
            EXPECT_FALSE(form.HotKey(Qt::Key_S, Qt::AltModifier));
            EXPECT_FALSE(form.HotKey(Qt::Key_Y, Qt::ControlModifier));
            EXPECT_TRUE(form.HotKey(Qt::Key_S, Qt::ControlModifier));
            EXPECT_EQ(scripted->asked.last().text, QStringLiteral("Bilddatei exportieren"));
            EXPECT_TRUE(form.HotKey(Qt::Key_O, Qt::AltModifier)); // cancels
        },
        false);
    EXPECT_TRUE(form.Abbruch);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(run(
        {}, [this] { form.HotKey(Qt::Key_Escape, Qt::NoModifier); }, false));
}

// Answers the save dialog with a chosen file type.
struct TypeChooser : MScriptedPrompt
{
    int type = 1;
    bool fileName(MFileRequest &request) override
    {
        request.typeIndex = type;
        return MScriptedPrompt::fileName(request);
    }
};

TEST_F(PhotoFormTest, EightExportTypesReadBack)
{
    const QImage original = Gradient();
    const MMultimediaFile record {QString(), picture(QStringLiteral("src.png"), original), false};
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        const QString target = QDir(pictures.path()).filePath(QStringLiteral("export%1").arg(type));
        auto chooser = std::make_unique<TypeChooser>();
        chooser->type = type;
        chooser->texts = {target};
        chooser->onDialog = [this](QDialog &) { form.SaveSBClick(); };
        TypeChooser *asked = chooser.get();
        auto previous = setPrompt(std::move(chooser));
        form.Execute(record);
        EXPECT_EQ(asked->asked.last().caption.count(QLatin1Char('|')), 15); // eight types
        setPrompt(std::move(previous));

        const QString written = target + TBildVorschauForm::ExportExtension(type);
        ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString();
        QImage back;
        if (type == 6)
            back = ReadPcx(written);
        else if (type == 7)
            back = ReadTga(written);
        else if (type == 8)
            back = QImage(written, "PPM");
        else
            back = QImage(written);
        back = back.convertToFormat(QImage::Format_RGB32);
        // JPEG at quality 100 and the GIF palette are near; the rest exact
        EXPECT_LE(MaxDifference(back, original), type == 2 ? 6 : type == 3 ? 24 : 0);
    }
    EXPECT_FALSE(form.Changed); // the export changes nothing
}

TEST_F(PhotoFormTest, DisabledCameraDisablesTheRecordButton)
{
    GetCamClass()->CamModulIsActive(); // the missing module disables it
    scripted->asked.clear();
    run(
        {},
        [this] {
            EXPECT_FALSE(form.RecordSB->isEnabled());
            EXPECT_FALSE(form.RecordMenu->isEnabled());
            form.RecordSBClick(); // nothing
        },
        false);
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(PhotoFormTest, CameraPhotoIsMovedIntoANewWorkingCopy)
{
    struct Photo : MCameraModule
    {
        QString file;
        int StartModul(QWidget *, QString &result, int mode, const QString &, const QString &) override
        {
            EXPECT_EQ(mode, 1);
            result = file;
            return 0;
        }
        void EndModul() override { }
        bool ActiveModul() override { return false; }
        void ActivateModul(bool) override { }
    };
    const QString shot = picture(QStringLiteral("camera.png"), Gradient());
    SetCamClass(std::make_unique<twCamClass>(nullptr, [shot] {
        auto module = std::make_unique<Photo>();
        module->file = shot;
        return std::unique_ptr<MCameraModule>(std::move(module));
    }));
    EXPECT_TRUE(run({QString(), picture(QStringLiteral("old.png"), Corners()), false}, [this] {
        EXPECT_TRUE(form.RecordSB->isEnabled());
        form.RecordSBClick();
        EXPECT_EQ(form.picture().size(), QSize(64, 48));
        EXPECT_FALSE(form.SymNameEdit->text().isEmpty());
        EXPECT_TRUE(form.RecordSB->isEnabled());
    }));
    EXPECT_FALSE(QFileInfo::exists(shot)); // moved, not copied
    // the taken picture was changed and is new to the record's old file:
    // asked, answered Yes by default, written as JPEG
    EXPECT_EQ(form.MultimediaFile.Filename, QDir(temp.path()).filePath(QStringLiteral("Foto.jpg")));
    EXPECT_EQ(QImageReader(form.MultimediaFile.Filename).format(), QByteArray("jpeg"));
}

TEST_F(PhotoFormTest, DroppedFilesKeepPictureTypes)
{
    const QString png = picture(QStringLiteral("drop.PNG"), Gradient());
    run(
        {},
        [&] {
            form.DropFiles({QStringLiteral("/x/notes.txt"), png});
            EXPECT_EQ(form.picture().size(), QSize(64, 48));
            EXPECT_TRUE(SaveTestShot(form, QStringLiteral("photoform")));
        },
        false);
}

} // namespace
