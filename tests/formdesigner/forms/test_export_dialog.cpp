// The export dialog: its control states, the target file, the folder of the
// media files, the converter call and the removal of the export document;
// and the value selection.

#include "formdesigner/forms/FExport.h"
#include "formdesigner/forms/FSelectValue.h"
#include "helpers/FormDataFixture.h"
#include "support/RecordingRunner.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include "common/xml/XmlArchive.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using QuillformTest::FormDataProject;

namespace {

class ExportDialog : public FormDataProject
{
protected:
    void SetUp() override
    {
        FormDataProject::SetUp();
        vorlage->updateTabAndSetVisible(room1);
        dialog.Vorlage = vorlage.get();
        dialog.ProgramFolder = dir.filePath(QStringLiteral("prog"));
        dialog.DataFolder = dataFolder();
        dialog.ProjectName = []() { return QStringLiteral("Haus Müller"); };
        dialog.NodeTreeText = [](MStructure *node) { return node->Title; };
    }
    QString out(const QString &name) const { return dir.filePath(QStringLiteral("out/") + name); }

    ScriptedPromptGuard prompt;
    RecordingRunnerGuard runner;
    TFExport dialog;
};

TEST_F(ExportDialog, ControlStatesFollowKindAndScope)
{
    const struct
    {
        QToolButton *TFExport::*kind;
        bool whole;
        bool separate;
        bool wholeEnabled, wholeChecked, structureEnabled, separationEnabled;
    } cases[] = {
        {&TFExport::SBExcelLayout, true, false, false, false, false, false},
        {&TFExport::SBXML, true, false, true, true, false, false},
        {&TFExport::SBExcelDaten, false, false, true, false, false, false},
        {&TFExport::SBExcelDaten, true, false, true, true, true, false},
        {&TFExport::SBExcelDaten, true, true, true, true, true, true},
    };
    for (const auto &c : cases) {
        (dialog.*c.kind)->click();
        (c.whole ? dialog.RBGesamtesPrj : dialog.RBAktiveStruktur)->click();
        (c.separate ? dialog.RBEinzeltabellen : dialog.RBEinTabellenblatt)->click();
        const QString row
            = (dialog.*c.kind)->objectName() + (c.whole ? u'+' : u'-') + (c.separate ? u's' : u'1');
        EXPECT_EQ(dialog.RBGesamtesPrj->isEnabled(), c.wholeEnabled) << qPrintable(row);
        EXPECT_EQ(dialog.RBGesamtesPrj->isChecked(), c.wholeChecked) << qPrintable(row);
        EXPECT_EQ(dialog.RBAktiveStruktur->isChecked(), !c.wholeChecked) << qPrintable(row);
        EXPECT_EQ(dialog.LExportstruktur->isEnabled(), c.structureEnabled) << qPrintable(row);
        EXPECT_EQ(dialog.RBEinTabellenblatt->isEnabled(), c.structureEnabled) << qPrintable(row);
        EXPECT_EQ(dialog.CBSeparierung->isEnabled(), c.separationEnabled) << qPrintable(row);
        EXPECT_TRUE(((dialog.*c.kind) == dialog.SBExcelLayout ? dialog.LExcelLayout
                : (dialog.*c.kind) == dialog.SBExcelDaten     ? dialog.LExcelDaten
                                                              : dialog.LXML)
                        ->font()
                        .bold())
            << qPrintable(row);
    }
    const MQFExportDef def = dialog.definition();
    EXPECT_EQ(def.Typ, MQFExportType_::exportExcelData);
    EXPECT_TRUE(def.CompleteProject);
    EXPECT_FALSE(def.InOneSheet);
    EXPECT_EQ(def.SeparateStructs, ProjectStructureElemType::room);
    dialog.CBSeparierung->setCurrentIndex(0);
    EXPECT_EQ(dialog.definition().SeparateStructs, ProjectStructureElemType::building);
}

TEST_F(ExportDialog, WorkbookExportRunsTheConverterAndRemovesTheDocument)
{
    QDir().mkpath(out(QString()));
    prompt->texts = {out(QStringLiteral("Haus.xlsx"))};
    QString documentText;
    runner->onRun = [&](const MRecordingRunner::Call &call) {
        documentText = MXmlArchiveBase::ReadStrFromFile(call.arguments.value(1));
    };
    dialog.SBExcelLayout->click();
    EXPECT_TRUE(dialog.startExport());

    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked.at(0).caption, QStringLiteral("Excel-Datei (*.xlsx)|*.xlsx"));
    ASSERT_EQ(runner->calls.size(), 1);
    const MRecordingRunner::Call &call = runner->calls.at(0);
    EXPECT_EQ(call.kind, MRecordingRunner::Call::Kind::Run);
    EXPECT_EQ(call.program, QDir(dialog.ProgramFolder).filePath(QStringLiteral("Export2")));
    ASSERT_EQ(call.arguments.size(), 3);
    EXPECT_EQ(call.arguments.at(0), QStringLiteral("excel"));
    EXPECT_EQ(call.arguments.at(2), out(QStringLiteral("Haus.xlsx")));
    EXPECT_EQ(call.workingFolder, dataFolder());
    EXPECT_TRUE(documentText.contains(QStringLiteral("<ExportDocument")));
    EXPECT_TRUE(documentText.contains(QStringLiteral("<Name>Küche (")));
    EXPECT_FALSE(QFileInfo::exists(call.arguments.at(1)));
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("Haus files"))).isDir());
    EXPECT_EQ(vorlage->lExportSettings.ExportPath, out(QStringLiteral("Haus files")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDialog, XmlExportWritesTheChosenFileAndOpensIt)
{
    QDir().mkpath(out(QString()));
    const QString target = out(QStringLiteral("Daten.xml"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    prompt->texts = {target};
    dialog.SBXML->click();
    dialog.RBGesamtesPrj->click();
    EXPECT_TRUE(dialog.startExport());
    const QString text = MXmlArchiveBase::ReadStrFromFile(target);
    EXPECT_TRUE(text.contains(QStringLiteral("<building>")));
    EXPECT_FALSE(text.contains(QStringLiteral("alt")));
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls.at(0).kind, MRecordingRunner::Call::Kind::Open);
    EXPECT_EQ(QUrl(runner->calls.at(0).program).toLocalFile(), target);
}

TEST_F(ExportDialog, FileInUseStopsBeforeAnythingIsWritten)
{
    // A target that cannot be removed: a folder with content.
    const QString target = out(QStringLiteral("Belegt.xlsx"));
    QDir().mkpath(target + QStringLiteral("/inhalt"));
    prompt->texts = {target};
    dialog.SBExcelDaten->click();
    EXPECT_FALSE(dialog.startExport());
    EXPECT_EQ(prompt->messages(),
        QStringList({QStringLiteral("Auf die gewählte Datei kann nicht zugegriffen werden.")}));
    EXPECT_TRUE(runner->calls.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("Belegt files"))));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Cancelling the file dialog leaves the dialog open and does nothing.
    EXPECT_FALSE(dialog.startExport());
    EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(ExportDialog, TargetNameFollowsTheScope)
{
    QStringList proposed;
    dialog.SBExcelDaten->click();
    // A prompt that keeps the proposed names and cancels.
    class Proposals : public MScriptedPrompt
    {
    public:
        QStringList *seen = nullptr;
        bool fileName(MFileRequest &request) override
        {
            seen->append(request.fileName);
            return false;
        }
    };
    auto own = std::make_unique<Proposals>();
    own->seen = &proposed;
    auto previous = setPrompt(std::move(own));
    dialog.RBGesamtesPrj->click();
    dialog.startExport();
    dialog.RBAktiveStruktur->click();
    dialog.startExport();
    dialog.SBXML->click();
    dialog.startExport();
    setPrompt(std::move(previous));
    EXPECT_EQ(proposed,
        QStringList(
            {QStringLiteral("Haus Müller.xlsx"), QStringLiteral("Küche.xlsx"), QStringLiteral("Küche.xml")}));
}

TEST_F(ExportDialog, Picture)
{
    dialog.SBExcelDaten->click();
    dialog.RBGesamtesPrj->click();
    EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("formdesigner_export_dialog")));
}

TEST(SelectValue, ReturnsTheChosenPositionOrNone)
{
    ScriptedPromptGuard prompt;
    TFSelectValue select;
    const QStringList items = {QStringLiteral("< Standard >"), QStringLiteral("Büro")};
    const struct
    {
        int preset;
        int result;
        int expected;
        bool ok;
    } cases[] = {{1, QDialog::Accepted, 1, true}, {5, QDialog::Accepted, -1, true},
        {-3, QDialog::Accepted, -1, true}, {0, QDialog::Rejected, 0, false}};
    for (const auto &c : cases) {
        prompt->dialogResults = {c.result};
        int index = c.preset;
        EXPECT_EQ(
            select.Execute(QStringLiteral("Typ"), QStringLiteral("Layout übernehmen von"), index, &items),
            c.ok)
            << c.preset;
        EXPECT_EQ(index, c.expected) << c.preset;
    }
    EXPECT_EQ(select.windowTitle(), QStringLiteral("Typ"));
    EXPECT_EQ(select.LCaption->text(), QStringLiteral("Layout übernehmen von"));
    int index = 0;
    prompt->dialogResults = {QDialog::Accepted};
    select.Execute(QStringLiteral("Typ"), QString(), index, nullptr);
    EXPECT_EQ(select.CBItems->count(), 0);
    EXPECT_EQ(index, -1);
    select.Execute(QStringLiteral("Typ"), QStringLiteral("Element wählen"), index = 1, &items);
    EXPECT_TRUE(SaveTestShot(select, QStringLiteral("formdesigner_select_value")));
}

} // namespace
