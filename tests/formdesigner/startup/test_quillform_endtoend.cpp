// Quillform from its start file, as a user drives it: a form designed with
// every kind of cell and system fields, filled for two rooms with a photo
// each, saved again and again across a level change, printed to PDF and
// exported to a workbook. Then the project holds one file per photo, the
// values per node, and the workbook's links and the printed page hold up.

#include "formdesigner/startup/QuillformProgram.h"

#include "app/core/ProgressF.h"
#include "app/core/Project.h"
#include "common/system/Utilities.h"
#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/CellPanel.h"
#include "formdesigner/forms/DruckVorschauF.h"
#include "formdesigner/forms/FExport.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/forms/PrintQFGridF.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/grid/GridView.h"
#include "formdesigner/media/BildVorschauForm.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/templates/QFVorlage.h"
#include "helpers/QuillformFixture.h"
#include "helpers/WorkbookParts.h"
#include "project/tree/Structure.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <map>

using CommonStructs::MFileType;
using QuillformTest::GuidText;

namespace {

const QString ProjectName = QStringLiteral("Haus Müller");

// A photo as a camera delivers it: a JPEG of its own size.
QString WritePhoto(const QString &file, QColor color)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, color.lighter(90 + int(random.bounded(20))));
    EXPECT_TRUE(image.save(file, "JPEG", 80));
    return file;
}

QString Md5Of(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly)
        ? QString::fromLatin1(QCryptographicHash::hash(in.readAll(), QCryptographicHash::Md5).toHex())
        : QString();
}

QStringList LinkTargets(const std::map<std::string, std::string> &parts)
{
    QStringList targets;
    for (const auto &[name, content] : parts) {
        if (name.rfind("xl/worksheets/_rels/", 0) != 0)
            continue;
        pugi::xml_document doc;
        if (!doc.load_string(content.c_str()))
            continue;
        for (const pugi::xpath_node &n : doc.select_nodes("//*[local-name()='Relationship']/@Target"))
            targets << QString::fromUtf8(n.attribute().value());
    }
    return targets;
}

template<class Cell> Cell *FirstCell(twGridControl &grid, const std::function<bool(const Cell &)> &fits = {})
{
    for (int i = 0; i < grid.cellCount(); ++i)
        if (auto *cell = dynamic_cast<Cell *>(grid.cell(i)); cell && (!fits || fits(*cell)))
            return cell;
    return nullptr;
}

class QuillformEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *folder : {"db", "run", "fotos", "aus", "tmp", "dokumente"})
            QDir().mkpath(path(QString::fromLatin1(folder)));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // The project with a building, its ground floor and two rooms.
    void makeProject()
    {
        header = QuillformTest::MakeProject(path(QStringLiteral("db")));
        std::unique_ptr<MProject> project = MProject::open(header);
        ASSERT_TRUE(project && project->opened);
        MStructure *root = project->Root.get();
        const auto add = [root](MStructure *parent, const QString &title, ProjectStructureElemType type) {
            MStructureDef *def = root->Definition->find(type);
            EXPECT_NE(def, nullptr);
            MStructure *node = parent->GetChildByIndex(parent->AddChild(title, def));
            node->DefinitionGUID = def->Guid;
            return node;
        };
        MStructure *building = add(root, QStringLiteral("Haus A"), ProjectStructureElemType::building);
        floorGuid = add(building, QStringLiteral("EG"), ProjectStructureElemType::floor)->Guid;
        MStructure *floor = root->find(floorGuid);
        kitchen = add(floor, QStringLiteral("Küche"), ProjectStructureElemType::room)->Guid;
        bath = add(floor, QStringLiteral("Bad"), ProjectStructureElemType::room)->Guid;
        // The last session ended on the kitchen.
        MProperty last;
        last.Caption = QStringLiteral("last_node");
        last.ptype = MPropertyType::propString;
        last.svalue = GuidText(kitchen);
        last.Guid = twQFVorlage::LastNodeGuid();
        root->UpdateProperty(last);
        ASSERT_EQ(MProject::getDB().SetProjectData(root), MDBError::errNone);
    }

    QString startFile(bool design)
    {
        return QuillformTest::WriteStartFile(path(design ? QStringLiteral("run/design.xml") : QStringLiteral("run/start.xml")),
            {header.Database, GuidText(header.Guid), path(QStringLiteral("run/Result.xml")),
                design ? std::optional<QString>(QStringLiteral("1")) : std::nullopt});
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard documents {"QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("dokumente"))};
    const EnvGuard commonDocuments {"QD_COMMON_DOCUMENTS_DIR", dir.filePath(QStringLiteral("alle"))};
    // The converter is delivered beside the program.
    const EnvGuard programDir {"QD_PROGRAM_DIR", QStringLiteral(QD_QUILLFORM_DIR)};
    const EnvGuard temp {"TMPDIR", dir.filePath(QStringLiteral("tmp"))};
    ScriptedPromptGuard asked;
    MProjectHeader header;
    QUuid floorGuid, kitchen, bath;
};

// Designing: the window opens on a type; the room's standard layout gets
// every kind of cell and two system fields.
void DesignTheRoomForm(TFMain &main)
{
    SaveTestShot(main, QStringLiteral("quillform_design_start"));
    EXPECT_LT(main.cbTypes->currentIndex(), main.cbTypes->count() - 1) << "no type chosen at start";
    const int room = main.cbMainType->findText(QStringLiteral("Raum"));
    ASSERT_GE(room, 0);
    main.cbMainType->setCurrentIndex(room);
    main.MainTypeChanged(room);
    ASSERT_LT(main.cbTypes->currentIndex(), main.cbTypes->count() - 1);
    main.eName[0]->setText(QStringLiteral("Raumbuch"));
    main.AddCell(0, false);
    main.eName[1]->setText(QStringLiteral("Bemerkung"));
    main.AddCell(1, false);
    main.eName[2]->setText(QStringLiteral("Mängel"));
    main.reElements[2]->setPlainText(QStringLiteral("Riss\nFeuchte\nSchimmel"));
    main.AddCell(2, false);
    main.eName[3]->setText(QStringLiteral("Zustand"));
    main.reElements[3]->setPlainText(QStringLiteral("gut\nmittel\nschlecht"));
    main.AddCell(3, false);
    main.eName[4]->setText(QStringLiteral("Bodenbelag"));
    main.reElements[4]->setPlainText(QStringLiteral("Parkett\nFliesen\nTeppich"));
    main.AddCell(4, false);
    main.eName[5]->setText(QStringLiteral("Foto"));
    main.cbMultimediaType->setCurrentIndex(2);
    main.AddCell(5, false);
    main.eName[5]->setText(QStringLiteral("Ton"));
    main.cbMultimediaType->setCurrentIndex(0);
    main.AddCell(5, false);
    for (const auto &[name, placeholder] : {std::pair {QStringLiteral("Raumname"), QStringLiteral("%caption%")},
             std::pair {QStringLiteral("Projekt"), QStringLiteral("%project_name%")}}) {
        main.eName[1]->setText(name);
        main.cbSystemVariable->setCurrentIndex(main.cbSystemVariable->findData(placeholder));
        main.AddCell(1, false);
    }
    main.cbSystemVariable->setCurrentIndex(0);
    twGridControl *grid = main.QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    QStringList names;
    for (int i = 0; i < grid->cellCount(); ++i)
        names << grid->cell(i)->Name();
    EXPECT_EQ(grid->cellCount(), 9) << names.join(u',').toStdString();
    // The media buttons tell their kinds apart.
    QStringList letters;
    for (int i = 0; i < grid->cellCount(); ++i)
        if (grid->cell(i)->CellType() == twQFTyp::qftypMultimedia)
            if (twCellPanel *panel = grid->view()->panelOf(*grid->cell(i)))
                if (auto *button = panel->findChild<QToolButton *>(QStringLiteral("RecordButton")))
                    letters << button->text() + button->toolTip();
    ASSERT_EQ(letters.size(), 2);
    EXPECT_NE(letters[0], letters[1]);
    SaveTestShot(main, QStringLiteral("quillform_design_room"));
    main.sbSaveAndClose->click();
}

// Filling in one room: texts, boxes, choices and a photo through the
// photo form.
void FillRoom(TFMain &main, std::function<void(QDialog &)> &onDialog, const QString &remark, const QString &photo)
{
    twGridControl *grid = main.QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->view(), nullptr);
    auto *remarkCell = FirstCell<twCellElementEdit>(
        *grid, [](const twCellElementEdit &c) { return c.Name() == u"Bemerkung"; });
    ASSERT_NE(remarkCell, nullptr);
    auto *edit = grid->view()->panelOf(*remarkCell)->findChild<QLineEdit *>(QStringLiteral("CellEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(remark);
    FirstCell<twCellElementCheckboxFlow>(*grid)->setCheckBoxModes({true, false, true});
    FirstCell<twCellElementRadiobuttonFlow>(*grid)->setSelected(2);
    FirstCell<twCellElementCombobox>(*grid)->setSelected(1);
    auto *photoCell = FirstCell<twCellElementMultimedia>(*grid,
        [](const twCellElementMultimedia &c) { return c.MultimediaType() == MMultimediaType::MT_Image; });
    ASSERT_NE(photoCell, nullptr);
    auto *record = grid->view()->panelOf(*photoCell)->findChild<QToolButton *>(QStringLiteral("RecordButton"));
    ASSERT_NE(record, nullptr);
    onDialog = [&](QDialog &d) {
        if (auto *form = qobject_cast<TBildVorschauForm *>(&d)) {
            form->LoadPictureFile(photo);
            form->SymNameEdit->setText(QStringLiteral("Foto ") + remark);
            form->OkBtnClick();
        }
    };
    record->click();
    EXPECT_FALSE(photoCell->Filename().Filename.isEmpty());
}

TEST_F(QuillformEndToEnd, DesignFillSavePrintAndExport)
{
    {
        MQuillformProgram program;
        makeProject();
        asked->onDialog = [](QDialog &d) {
            if (auto *main = qobject_cast<TFMain *>(&d))
                DesignTheRoomForm(*main);
        };
        ASSERT_EQ(program.run({QStringLiteral("quillform"), startFile(true)}), 0);
        for (const auto &a : asked->asked)
            EXPECT_NE(a.kind, MScriptedPrompt::Asked::Kind::Input) << "asked: " << a.text.toStdString();
    }
    asked->asked.clear();

    const QString photo1 = WritePhoto(path(QStringLiteral("fotos/kueche.jpg")), QColor(200, 120, 60));
    const QString photo2 = WritePhoto(path(QStringLiteral("fotos/bad.jpg")), QColor(60, 120, 200));
    const QString pdf = path(QStringLiteral("aus/Sachdaten.pdf"));
    const QString workbook = path(QStringLiteral("aus/Haus.xlsx"));
    int previewPages = 0;
    // The window's script changes as the user goes on; a copy runs, so that
    // a step may set the next one.
    std::function<void(QDialog &)> handler;
    asked->onDialog = [&handler](QDialog &d) {
        const auto current = handler;
        if (current)
            current(d);
    };
    {
        MQuillformProgram program;
        const std::function<void(QDialog &)> drive = [&](QDialog &d) {
            auto *main = qobject_cast<TFMain *>(&d);
            if (!main)
                return;
            SaveTestShot(*main, QStringLiteral("quillform_fill_start"));
            // It opens on a node with its form, not on an empty page.
            twGridControl *grid = main->QFVorlage->GetActiveGridControl();
            ASSERT_NE(grid, nullptr);
            ASSERT_NE(grid->lStructureRef, nullptr);
            EXPECT_EQ(grid->lStructureRef->Guid, kitchen);
            ASSERT_EQ(main->PageControl->count(), 2);
            auto *system = FirstCell<twCellElementEdit>(
                *grid, [](const twCellElementEdit &c) { return c.Name() == u"Raumname"; });
            ASSERT_NE(system, nullptr);
            EXPECT_EQ(system->EditText(), QStringLiteral("Küche"));

            FillRoom(*main, handler, QStringLiteral("frisch gestrichen"), photo1);
            main->PageControl->setCurrentIndex(1);
            ASSERT_NE(main->QFVorlage->GetActiveGridControl(), nullptr);
            ASSERT_NE(main->QFVorlage->GetActiveGridControl()->lStructureRef, nullptr);
            ASSERT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureRef->Guid, bath);
            FillRoom(*main, handler, QStringLiteral("neue Fliesen"), photo2);
            handler = drive;
            main->SBSave->click();
            main->SBSave->click();
            // The photos were checked in under a progress that is gone now.
            ASSERT_NE(GetProgressForm(), nullptr);
            EXPECT_FALSE(GetProgressForm()->isVisible());
            EXPECT_EQ(GetProgressForm()->MessageLabel->text(), QStringLiteral("Daten werden gespeichert."));

            // Up to the floor: its rooms print together.
            main->SBStrukturHoch->click();
            ASSERT_NE(main->Project->selectedNode(), nullptr);
            EXPECT_EQ(main->Project->selectedNode()->Guid, floorGuid);
            asked->texts = {pdf};
            handler = [&](QDialog &dialog) {
                if (auto *print = qobject_cast<TPrintQFGridF *>(&dialog)) {
                    SaveTestShot(*print, QStringLiteral("quillform_print_dialog"));
                    EXPECT_TRUE(print->NodeLabel->text().endsWith(QStringLiteral("Haus A - EG")))
                        << print->NodeLabel->text().toStdString();
                    print->RBWithChildren->setChecked(true);
                    print->SBVorschau->click();
                    print->SBPdf->click();
                } else if (auto *preview = qobject_cast<formdesigner::TDruckVorschauF *>(&dialog)) {
                    previewPages = preview->pageCount();
                    SaveTestShot(*preview, QStringLiteral("quillform_print_preview"));
                }
            };
            main->sbPrint->click();

            // Down again, saved a third time, exported, closed.
            handler = drive;
            main->SBStrukturRunter->click();
            ASSERT_NE(main->QFVorlage->GetActiveGridControl(), nullptr);
            main->SBSave->click();
            asked->texts = {workbook};
            handler = [&](QDialog &dialog) {
                if (auto *exporter = qobject_cast<TFExport *>(&dialog)) {
                    exporter->SBExcelLayout->click();
                    exporter->RBGesamtesPrj->setChecked(true);
                    EXPECT_TRUE(exporter->startExport());
                }
            };
            main->sbExportToExcel->click();
            handler = drive;
            main->sbSaveAndCloseSurvey->click();
        };
        handler = drive;
        ASSERT_EQ(program.run({QStringLiteral("quillform"), startFile(false)}), 0);
    }

    // One stored file per photo, with the bytes that were taken.
    MQuillformProgram reader; // its data access reads the project
    GetDataAquisition()->getDB().SetProjectPath(path(QStringLiteral("db/")));
    std::unique_ptr<MProject> project = MProject::open(header);
    ASSERT_TRUE(project && project->opened);
    const MFileHeaderList pictures = MProject::getDB().GetFilesInProject(CommonStructs::MFileTypes {MFileType::fileTypeImage});
    QStringList digests;
    for (const MFileHeader &file : pictures)
        for (const MApplication &app : file.applications)
            if (IsQFDesignerApplication(app))
                digests << file.MD5Tag;
    digests.sort();
    QStringList taken {Md5Of(photo1), Md5Of(photo2)};
    taken.sort();
    EXPECT_EQ(digests, taken);

    // The values read back per node.
    MStructure *root = project->Root.get();
    for (const auto &[guid, remark] : {std::pair {kitchen, QStringLiteral("frisch gestrichen")},
             std::pair {bath, QStringLiteral("neue Fliesen")}}) {
        const MStructure *node = root->find(guid);
        ASSERT_NE(node, nullptr);
        QString values;
        for (const MProperty &p : node->lProperties)
            if (p.Caption == u"QFData")
                values += p.svalue;
        EXPECT_TRUE(values.contains(remark)) << values.toStdString();
        EXPECT_TRUE(values.contains(node->Title)) << "system field: " << values.toStdString();
        EXPECT_TRUE(values.contains(ProjectName)) << "system field: " << values.toStdString();
    }

    // The workbook opens, and its links lead to files beside it.
    ASSERT_TRUE(QFileInfo::exists(workbook));
    const auto parts = QuillformTest::WorkbookParts(workbook);
    EXPECT_TRUE(parts.count("xl/workbook.xml"));
    const QStringList targets = LinkTargets(parts);
    ASSERT_EQ(targets.size(), 2) << targets.join(u' ').toStdString();
    QStringList linked;
    for (const QString &target : targets) {
        const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
        EXPECT_FALSE(decoded.contains(u'\\')) << decoded.toStdString();
        EXPECT_TRUE(QDir::isRelativePath(decoded)) << decoded.toStdString();
        const QString file = QFileInfo(workbook).dir().filePath(decoded);
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        linked << Md5Of(file);
    }
    linked.sort();
    EXPECT_EQ(linked, taken);

    // The printed pages hold the values and the system fields.
    EXPECT_GE(previewPages, 1);
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    ASSERT_GE(printed.pageCount(), 1);
    QString text;
    for (int page = 0; page < printed.pageCount(); ++page)
        text += printed.getAllText(page).text();
    for (const QString &expected : {QStringLiteral("frisch gestrichen"), QStringLiteral("neue Fliesen"),
             QStringLiteral("Küche"), QStringLiteral("Bad"), ProjectName, QStringLiteral("Fliesen"),
             QStringLiteral("Riss, Schimmel"), QStringLiteral("schlecht"), QStringLiteral("Raumbuch")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
    QImage page(595, 842, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, printed.render(0, page.size()));
    painter.end();
    QDir().mkpath(QStringLiteral(QD_TEST_SHOTS_DIR));
    EXPECT_TRUE(page.save(QDir(QStringLiteral(QD_TEST_SHOTS_DIR)).filePath(QStringLiteral("quillform_printed_page.png"))));
}

} // namespace
