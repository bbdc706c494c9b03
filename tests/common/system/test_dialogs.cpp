#include "common/system/Dialogs.h"
#include "support/QtTestSupport.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Dialogs, SplitFilterPairs)
{
    struct Case {
        const char *filter;
        QStringList names, masks;
        int count;
    } cases[] = {
        {"Bilder|*.jpg;*.png|Alle Dateien|*.*", {"Bilder", "Alle Dateien"}, {"*.jpg;*.png", "*.*"}, 2},
        {"Bilder|*.jpg|Rest", {"Bilder", "Rest"}, {"*.jpg"}, 1}, // an odd count: the smaller
        {" a | *.x ", {" a "}, {" *.x "}, 1},                     // no trimming
        {"nur", {"nur"}, {}, 0},
        {"", {""}, {}, 0},
    };
    for (const auto &c : cases) {
        QStringList names;
        QStringList masks;
        EXPECT_EQ(SplitFilterPairs(QString::fromUtf8(c.filter), names, masks), c.count) << c.filter;
        EXPECT_EQ(names, c.names) << c.filter;
        EXPECT_EQ(masks, c.masks) << c.filter;
    }
}

TEST(Dialogs, FiltersAndSuffixesForTheQtDialog)
{
    EXPECT_EQ(FilterToNameFilters(QStringLiteral("Bilder (*.jpg)|*.jpg;*.jpeg|Alle|*.*")),
              (QStringList{"Bilder (*.jpg) (*.jpg *.jpeg)", "Alle (*)"}));
    EXPECT_TRUE(FilterToNameFilters(QString()).isEmpty());

    struct Case {
        const char *mask, *suffix;
    } cases[] = {{"*.jpg", "jpg"}, {"*.jpg;*.png", "jpg"}, {"*.*", ""}, {"*", ""}, {"plan.tar.gz", "tar.gz"}};
    for (const auto &c : cases)
        EXPECT_EQ(DefaultSuffixOfMask(QString::fromUtf8(c.mask)), QString::fromUtf8(c.suffix)) << c.mask;
}

TEST(Dialogs, SaveDialogSetupFollowsTheChosenType)
{
    QTemporaryDir dir;
    const QString filter = QStringLiteral("Projekt|*.qdp|Bild|*.png;*.jpg|Alle|*.*");
    auto dialog = PrepareFileDialog(FileDialogKind::Save, filter, QStringLiteral(".qdp"),
                                    QStringLiteral("Speichern unter"), nullptr,
                                    dir.filePath(QStringLiteral("haus.qdp")),
                                    QStringLiteral("/nicht/da"), false, 2);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Speichern unter"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Bild (*.png *.jpg)"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("png"));

    // The user picks another type: the default extension follows.
    emit dialog->filterSelected(QStringLiteral("Projekt (*.qdp)"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("qdp"));
    emit dialog->filterSelected(QStringLiteral("Alle (*)"));
    EXPECT_EQ(dialog->defaultSuffix(), QString());

    // An open dialog with a missing folder opens at the initial folder.
    auto open = PrepareFileDialog(FileDialogKind::Open, filter, QStringLiteral("qdp"),
                                  QStringLiteral("Öffnen"), nullptr,
                                  QStringLiteral("/nicht/da/haus.qdp"), dir.path());
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(open->defaultSuffix(), QStringLiteral("qdp"));
}
