#include "helpers/PluginFixture.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include "app/plugins/PluginButtons.h"
#include "common/files/TempFilenameHandler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QString guid(int n)
{
    return QStringLiteral("{%1-0000-4000-8000-000000000000}").arg(n, 8, 10, QLatin1Char('0'));
}

class PluginButtonsTest : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        CreateTempFilenameHandler();
        layout_ = new QHBoxLayout(&panel_);
        buttons_ = AddPluginButtons(&panel_, layout_);
    }
    void TearDown() override
    {
        FreeTempFilenameHandler();
        PluginTest::TearDown();
    }

    QList<QAbstractButton *> buttons() const
    {
        QList<QAbstractButton *> result;
        for (QToolButton *b : buttons_)
            result.append(b);
        return result;
    }
    QStringList visibleCaptions() const
    {
        QStringList result;
        for (QToolButton *b : buttons_)
            if (!b->isHidden())
                result.append(b->text());
        return result;
    }

    QWidget panel_;
    QHBoxLayout *layout_ = nullptr;
    QList<QToolButton *> buttons_;
    MPluginButtons plugins_;
};

} // namespace

TEST(PluginButtonOrder, PositionsChooseTheButtons)
{
    struct Case
    {
        QList<int> positions;
        int buttons;
        QList<int> order;
    };
    const QList<Case> cases = {
        {{3, -1, 1, 2, -1, 5, 4}, 6, {2, 3, 0, 6, 5, 1}},
        {{-1, -1, -1}, 6, {0, 1, 2}},
        {{2, 2, 1}, 6, {2, 0, 1}}, // equal positions: the earlier first
        {{-1, 7}, 1, {1}},
        {{}, 6, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PluginButtonOrder(c.positions, c.buttons), c.order);
}

TEST_F(PluginButtonsTest, InstalledPlugInsGetTheirButtonsInOrder)
{
    QList<PluginXml> manifest;
    const QList<int> positions = {3, -1, 1, 2, -1, 5, 4};
    for (int i = 0; i < positions.size(); ++i) {
        PluginXml p {QStringLiteral("P%1").arg(i), guid(i + 1)};
        if (positions[i] != -1)
            p.position = QString::number(positions[i]);
        manifest.append(p);
    }
    PluginXml system {QStringLiteral("System"), guid(99)};
    system.system = QStringLiteral("-1");
    system.position = QStringLiteral("0");
    manifest.prepend(system);
    writeManifest(manifest);

    plugins_.initializePlugInS(buttons());
    EXPECT_EQ(visibleCaptions(), QStringList({"P2", "P3", "P0", "P6", "P5", "P1"}));
    // The tag is the plug-in's index in the list without system plug-ins.
    EXPECT_EQ(buttons_[0]->property("tag").toInt(), 2);
    EXPECT_EQ(buttons_[0]->toolTip(), QStringLiteral("P2"));

    // Fewer plug-ins later: the rest of the buttons hide again.
    writeManifest({manifest[1]});
    plugins_.initializePlugInS(buttons());
    EXPECT_EQ(visibleCaptions(), QStringList({"P0"}));
}

TEST_F(PluginButtonsTest, ClickRunsThePlugInAndShowsTheButtonPanel)
{
    const QString folder = program() + QStringLiteral("plugins/forms");
    writeProgram(folder, QStringLiteral("forms"));
    QImage glyph(24, 24, QImage::Format_RGB32);
    glyph.fill(QColor(40, 110, 170));
    glyph.save(folder + QStringLiteral("/Glyph.bmp"), "BMP");
    PluginXml forms {QStringLiteral("Formulare"), FormDesignerGUID().toString().toUpper(),
        QStringLiteral("forms"), folder};
    forms.sbname = QStringLiteral("Formular-#10designer");
    const QString reportFolder = program() + QStringLiteral("plugins/report");
    writeProgram(reportFolder, QStringLiteral("report"));
    PluginXml report {QStringLiteral("Fotobericht"), guid(2), QStringLiteral("report"), reportFolder};
    report.position = QStringLiteral("1");
    writeManifest({forms, report});

    plugins_.initializePlugInS(buttons());
    EXPECT_EQ(visibleCaptions(), QStringList({"Fotobericht", "Formular-\ndesigner"}));
    EXPECT_FALSE(buttons_[1]->icon().isNull());
    EXPECT_TRUE(buttons_[0]->icon().isNull());

    QToolButton extra;
    EXPECT_TRUE(plugins_.isFMPluginInstalled(&extra));
    EXPECT_EQ(extra.property("tag").toInt(), 0);

    ProjectAccessGuard project;
    RecordingRunnerGuard runner;
    int reopenFailed = 0;
    plugins_.onReopenFailed = [&] { ++reopenFailed; };
    buttons_[1]->click();
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls.first().program, folder + QStringLiteral("/forms"));
    EXPECT_TRUE(project->open);
    EXPECT_EQ(reopenFailed, 0);

    // The project cannot be opened again: the main window is told.
    project->reopenWorks = false;
    buttons_[0]->click();
    EXPECT_EQ(runner->calls.size(), 2);
    EXPECT_EQ(reopenFailed, 1);

    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->addWidget(new QLabel(QStringLiteral("Plug-ins"), &page));
    panel_.setParent(&page);
    column->addWidget(&panel_);
    page.resize(420, 140);
    EXPECT_TRUE(SaveTestShot(page, QStringLiteral("plugin_buttons_two_installed")));
    panel_.setParent(nullptr);
}
