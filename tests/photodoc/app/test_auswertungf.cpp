#include "photodoc/app/AuswertungF.h"

#include "photodoc/app/PictorController.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Records the operations the window's handlers call.
class MRecordingController : public MPictorController
{
public:
    explicit MRecordingController(TAuswertungF &form, QStringList &calls)
        : MPictorController(form), calls(calls)
    {
    }

    void CloseWithSaving() override { calls << QStringLiteral("CloseWithSaving %1").arg(ForceClose); }
    void SaveDocument(const QString &) override { calls << QStringLiteral("SaveDocument"); }
    void NewProject() override { calls << QStringLiteral("NewProject"); }
    void copyFromSelection() override { calls << QStringLiteral("copyFromSelection"); }
    void cutFromSelection() override { calls << QStringLiteral("cutFromSelection"); }
    void pasteToSelection() override { calls << QStringLiteral("pasteToSelection"); }
    void DeleteSelected() override { calls << QStringLiteral("DeleteSelected"); }
    void editElement() override { calls << QStringLiteral("editElement"); }
    void SetActivePage(int page) override { calls << QStringLiteral("SetActivePage %1").arg(page); }
    void SetActiveZoomState(MZoomState value) override
    {
        calls << QStringLiteral("SetActiveZoomState %1")
                     .arg(value == MZoomState::zsHeight ? "zsHeight" : "zsWidth");
    }
    void updateHideFrames() override { calls << QStringLiteral("updateHideFrames"); }
    void showManual() override { calls << QStringLiteral("showManual"); }
    void showHomepage() override { calls << QStringLiteral("showHomepage"); }
    void ShowInfoForm() override { calls << QStringLiteral("ShowInfoForm"); }
    bool Drop(const QMimeData *data, QPoint) override
    {
        calls << QStringLiteral("Drop %1").arg(data->urls().value(0).fileName());
        return true;
    }

    QStringList &calls;
};

class MainWindowHandlers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TAuswertungF::controllerFactory()
            = [this](TAuswertungF &form) { return std::make_unique<MRecordingController>(form, calls); };
        form = std::make_unique<TAuswertungF>();
    }
    void TearDown() override
    {
        form.reset();
        TAuswertungF::controllerFactory() = {};
        photodoc::FreeFrontendClass();
        photodoc::FreeActionClass();
    }
    QAction *action(const char *name) { return form->findChild<QAction *>(QString::fromLatin1(name)); }

    ScriptedPromptGuard asked;
    QStringList calls;
    std::unique_ptr<TAuswertungF> form;
};

TEST_F(MainWindowHandlers, ControlsCallTheControllerOperations)
{
    const struct
    {
        const char *control;
        QString call;
    } table[] = {
        {"sbSaveAndClose", QStringLiteral("CloseWithSaving 1")},
        {"miClose", QStringLiteral("CloseWithSaving 1")},
        {"miSaveProject", QStringLiteral("SaveDocument")},
        {"miCopy", QStringLiteral("copyFromSelection")},
        {"miCut", QStringLiteral("cutFromSelection")},
        {"miPaste", QStringLiteral("pasteToSelection")},
        {"sbDeleteElement", QStringLiteral("DeleteSelected")},
        {"miResetElement", QStringLiteral("DeleteSelected")},
        {"miEditElement", QStringLiteral("editElement")},
        {"pmCopy", QStringLiteral("copyFromSelection")},
        {"pmPaste", QStringLiteral("pasteToSelection")},
        {"pmCut", QStringLiteral("cutFromSelection")},
        {"pmReset", QStringLiteral("DeleteSelected")},
        {"pmEdit", QStringLiteral("editElement")},
        {"sbFirstPage", QStringLiteral("SetActivePage 0")},
        {"SBPageDown", QStringLiteral("SetActivePage -1")},
        {"SBPageUp", QStringLiteral("SetActivePage 1")},
        {"pmPreviousPage", QStringLiteral("SetActivePage -1")},
        {"pmNextPage", QStringLiteral("SetActivePage 1")},
        {"sbZoomSeitenhoehe", QStringLiteral("SetActiveZoomState zsHeight")},
        {"sbZoomSeitenbreite", QStringLiteral("SetActiveZoomState zsWidth")},
        {"miPageHeight", QStringLiteral("SetActiveZoomState zsHeight")},
        {"miPageWidth", QStringLiteral("SetActiveZoomState zsWidth")},
        {"pmZoomHeight", QStringLiteral("SetActiveZoomState zsHeight")},
        {"pmZoomWidth", QStringLiteral("SetActiveZoomState zsWidth")},
        {"sbHideFrames", QStringLiteral("updateHideFrames")},
        {"miShowFrames", QStringLiteral("updateHideFrames")},
        {"miManual", QStringLiteral("showManual")},
        {"miHomepage", QStringLiteral("showHomepage")},
        {"miInfo", QStringLiteral("ShowInfoForm")},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.control);
        calls.clear();
        form->controller()->ForceClose = false;
        if (auto *b = form->findChild<QToolButton *>(QString::fromLatin1(row.control)))
            b->click();
        else if (QAction *a = action(row.control))
            a->trigger();
        else
            ADD_FAILURE() << "no control";
        EXPECT_EQ(calls, QStringList {row.call});
    }
    // The zoom toggle follows its state; "Textrahmen anzeigen" toggles it.
    calls.clear();
    form->sbZoomToHeight->click();
    EXPECT_EQ(calls, QStringList {QStringLiteral("SetActiveZoomState zsWidth")});
    const bool frames = form->sbHideFrames->isChecked();
    action("miShowFrames")->trigger();
    EXPECT_NE(form->sbHideFrames->isChecked(), frames);
    // Append mode toggles from the button and the menu.
    const bool attach = form->controller()->AttachTexts();
    form->sbAttachTexts->click();
    EXPECT_NE(form->controller()->AttachTexts(), attach);
    action("miAttachTexts")->trigger();
    EXPECT_EQ(form->controller()->AttachTexts(), attach);
}

TEST_F(MainWindowHandlers, NewProjectAsksFirst)
{
    asked->buttons = {QMessageBox::No, QMessageBox::Yes};
    action("miNewProject")->trigger();
    EXPECT_TRUE(calls.isEmpty());
    action("miNewProject")->trigger();
    EXPECT_EQ(calls, QStringList {QStringLiteral("NewProject")});
    ASSERT_EQ(asked->asked.size(), 2);
    EXPECT_EQ(asked->asked[0].text,
        QStringLiteral(
            "Soll ein neues Projekt angelegt werden? Die Daten des aktuellen Projektes gehen verloren!"));
    EXPECT_EQ(asked->asked[0].icon, MPromptIcon::Warning);
}

TEST_F(MainWindowHandlers, ShortcutsAndFileDrops)
{
    EXPECT_EQ(action("miNewProject")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(action("miSaveProject")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(action("miClose")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(action("miManual")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(form->acceptDrops());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/bild.jpg"))});
    QDragEnterEvent enter(
        QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(calls, QStringList {QStringLiteral("Drop bild.jpg")});
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST_F(MainWindowHandlers, ANarrowPageBarKeepsThePageNumberRightOfTheFrameButton)
{
    form->resize(1024, 770);
    form->show();
    const struct
    {
        int width;
    } widths[] = {{900}, {420}, {300}};
    for (const auto &w : widths) {
        SCOPED_TRACE(w.width);
        form->pPageUpDown->resize(w.width, 44);
        form->layoutPageBar();
        const int right = form->sbHideFrames->geometry().right() + 1;
        const int centred = (w.width - form->pPageNo->width()) / 2;
        EXPECT_EQ(form->pPageNo->x(), std::max(centred, right + TAuswertungF::kZoomButtonMargin));
        EXPECT_EQ(form->sbDeleteElement->x(),
            form->pPageNo->geometry().right() + 1 + TAuswertungF::kZoomButtonMargin);
    }
}

} // namespace
