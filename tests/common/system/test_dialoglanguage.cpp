// The standard dialogs as every program of the suite shows them: Qt's own
// texts in German, German dates, and file dialogs that open where the
// user's files are.

#include "common/system/Dialogs.h"
#include "common/system/QtTranslations.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString plain(QString text)
{
    return text.remove(u'&');
}

QStringList buttonTexts(const QDialogButtonBox *box)
{
    QStringList texts;
    for (QAbstractButton *button : box->buttons())
        texts.append(plain(button->text()));
    texts.sort();
    return texts;
}

class DialogLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(InstallQtTranslations()); }
    void TearDown() override { InstallQtTranslations(QLocale::c()); }
};

} // namespace

TEST_F(DialogLanguageTest, QuestionsAndFileDialogsSpeakGerman)
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Frage"),
        QStringLiteral("Sollen die Änderungen gespeichert werden?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    question.show();
    EXPECT_EQ(buttonTexts(question.findChild<QDialogButtonBox *>()),
        QStringList({"Abbrechen", "Ja", "Nein"}));
    SaveTestShot(question, QStringLiteral("german_question_box"));

    QTemporaryDir folder;
    struct Case
    {
        FileDialogKind kind;
        const char *accept;
        const char *shot;
    };
    for (const Case &c : {Case {FileDialogKind::Open, "Öffnen", "german_open_dialog"},
             Case {FileDialogKind::Save, "Speichern", "german_save_dialog"}}) {
        SCOPED_TRACE(c.accept);
        const auto dialog = PrepareFileDialog(c.kind, QStringLiteral("Bilder|*.jpg|Alle Dateien|*.*"),
            QStringLiteral(".jpg"), QStringLiteral("Bild wählen"), nullptr, QString(), folder.path(), true, 1);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        EXPECT_EQ(plain(dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text()),
            QStringLiteral("Suchen in:"));
        EXPECT_EQ(buttonTexts(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))),
            QStringList({"Abbrechen", QString::fromUtf8(c.accept)}));
        EXPECT_EQ(plain(dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel"))->text()),
            QStringLiteral("Dateien des Typs:"));
        SaveTestShot(*dialog, QString::fromLatin1(c.shot));
    }
}

TEST_F(DialogLanguageTest, DatesAndTheCalendarFollowTheGermanLocale)
{
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QStringLiteral("dddd, d. MMMM yyyy")),
        QStringLiteral("Dienstag, 5. März 2024"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 3, 5));
    calendar.show();
    QStringList texts;
    for (const QToolButton *button : calendar.findChildren<QToolButton *>())
        texts.append(button->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("März"))) << texts.join(u',').toStdString();
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
    SaveTestShot(calendar, QStringLiteral("german_calendar"));
}

// Where a file dialog opens, given what its caller knows.
TEST(DialogStartFolder, NeverTheProgramOrStartFolder)
{
    QTemporaryDir documents;
    QTemporaryDir project;
    QTemporaryDir chosen;
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", documents.path()};
    const QString docs = QDir(documents.path()).absolutePath();
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString startedFrom = QDir::currentPath();
    struct Case
    {
        QString fileName;
        QString initial;
        QString expected;
    };
    const QList<Case> beforeAChoice = {
        {project.filePath(QStringLiteral("plan.jpg")), QString(), project.path()},
        {QStringLiteral("plan.jpg"), project.path(), project.path()},
        {QString(), QString(), docs},
        {QString(), programFolder, docs},
        {QString(), startedFrom, docs},
        {QDir(programFolder).filePath(QStringLiteral("x.jpg")), QString(), docs},
        {QString(), project.filePath(QStringLiteral("gone")), docs},
    };
    for (const Case &c : beforeAChoice)
        EXPECT_EQ(QDir(DialogStartFolder(c.fileName, c.initial)).absolutePath(), QDir(c.expected).absolutePath())
            << c.fileName.toStdString() << " | " << c.initial.toStdString();

    // The folder last chosen stands in for a missing or unusable one.
    RememberChosenFolder(chosen.filePath(QStringLiteral("bild.jpg")));
    EXPECT_EQ(DialogStartFolder(QString(), programFolder), QDir(chosen.path()).absolutePath());
    EXPECT_EQ(DialogStartFolder(QString(), project.path()), project.path());
    const auto dialog = PrepareFileDialog(
        FileDialogKind::Save, QString(), QString(), QString(), nullptr, QStringLiteral("neu.xml"), startedFrom, true, 0);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(chosen.path()).absolutePath());
}
