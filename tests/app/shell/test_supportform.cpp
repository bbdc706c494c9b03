#include "app/core/ProgramVersion.h"
#include "app/core/ShellPaths.h"
#include "app/shell/SupportF.h"
#include "helpers/PageTest.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include "common/files/FileUtilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class SupportFormTest : public PageTest
{
protected:
    RecordingRunnerGuard runner_;
};

} // namespace

TEST_F(SupportFormTest, CopiesThenHandsTheEncodedMailToTheOpener)
{
    QDir().mkpath(path("DropBox"));
    const QString file = access->add("a.mdb", "Haus", QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    access->getcompleteProjectList();
    access->filterProjects({"*"}, {"*"}, "*");
    access->selectFilteredProject(0);
    const QString publicFolder = GetPublicDropBoxProgramFolder();
    ASSERT_FALSE(publicFolder.isEmpty());

    TSupportF support;
    const QString link = QStringLiteral("https://dl.example/u/1/Haus.mdb?a=1&cc=x@example.org");
    prompt_->onDialog = [&](QDialog &) {
        EXPECT_TRUE(support.Schritt2Memo->toPlainText().contains("    Haus.mdb"));
        EXPECT_FALSE(support.WeiterButton1->isEnabled());
        support.DropBoxOeffnenSB->click();
        EXPECT_TRUE(support.WeiterButton1->isEnabled());
        support.WeiterButton1->click();
        EXPECT_EQ(support.actStep(), 3);
        EXPECT_FALSE(support.SchliessenSB->isEnabled());
        SaveTestShot(support, "support_step3");
        QGuiApplication::clipboard()->setText(link);
        support.EmailAbschickenSB->click();
        EXPECT_TRUE(support.SchliessenSB->isEnabled());
    };
    prompt_->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(support.Execute());
    EXPECT_EQ(read(WithTrailingSeparator(publicFolder) + "Haus.mdb"), read(file));

    ASSERT_EQ(runner_->calls.size(), 2);
    EXPECT_EQ(QUrl(runner_->calls[0].program).toLocalFile(), publicFolder);
    const QUrl mail(runner_->calls[1].program);
    EXPECT_EQ(mail.scheme(), "mailto");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_TRUE(query.queryItemValue("Body", QUrl::FullyDecoded)
                    .contains(link + " , Quiro Version : " + ProgramVersion() + "\r\n"));
    EXPECT_FALSE(ProgramVersion().isEmpty());
}
