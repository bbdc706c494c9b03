#include "../core/helpers/ShellTreeTest.h"
#include "helpers/ProgramForms.h"
#include "app/acquisition/FImageData.h"
#include "app/input/MultiEdit.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "app/shell/QuiroProgram.h"
#include "support/TestShots.h"

#include "platform/imageview/ThumbnailGrid.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Visible labels, buttons and group boxes below root that are smaller than
// their text needs: a squeezed row or a cut caption.
QStringList unreadable(const QWidget *root)
{
    QStringList found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const bool text = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QGroupBox *>(widget);
        if (!text || !widget->isVisible())
            continue;
        const QString name
            = QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool fixed = widget->minimumSize() == widget->maximumSize();
        if (button && fixed) {
            // Fixed buttons: every caption line fits across.
            for (const QString &line : button->text().split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
                if (button->fontMetrics().horizontalAdvance(line) > button->width() - 4)
                    found.append(name + QStringLiteral(" \"") + line + u'"');
            continue;
        }
        const QSize need = widget->minimumSizeHint();
        if (widget->width() < need.width() || widget->height() < need.height())
            found.append(name
                + QStringLiteral(" \"%1\" %2x%3 < %4x%5")
                      .arg(button                              ? button->text()
                              : qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                               : QString())
                      .arg(widget->width())
                      .arg(widget->height())
                      .arg(need.width())
                      .arg(need.height()));
    }
    return found;
}

// Every tab of the page set now shown: saved as a picture at the window's
// size and checked for controls too small for their text.
void expectReadableTabs(THauptform &main, const QString &set, bool check = true)
{
    for (int i = 0; i < main.PC->count(); ++i) {
        main.PC->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString tab = main.PC->tabText(i);
        EXPECT_TRUE(SaveTestShot(main, QStringLiteral("page_%1_%2").arg(set).arg(i)));
        if (check && main.PC->currentWidget() != nullptr) {
            EXPECT_EQ(unreadable(main.PC->currentWidget()), QStringList()) << tab.toStdString();
        }
    }
}

class ProgramRunTest : public ShellTreeTest
{
protected:
    // The program started with the shipped configuration, its main window
    // shown and activated; null when the start failed.
    THauptform *start(MQuiroProgram &program)
    {
        QFile shipped(QStringLiteral(QD_TEST_DATA_DIR "/../../data/projectconfigs/Gebaeude.deu"));
        if (!shipped.open(QIODevice::ReadOnly))
            return nullptr;
        write(QStringLiteral("program/data/projectconfigs/Gebaeude.deu"), shipped.readAll());
        if (program.startUp() != 0)
            return nullptr;
        THauptform *main = program.mainWindow();
        main->show();
        main->activateWindow();
        main->FormActivate();
        return main;
    }
};

} // namespace

// Every page of the main window at its default size, as a user meets them.
TEST_F(ProgramRunTest, EveryPageIsReadableAtTheDefaultSize)
{
    MQuiroProgram program;
    THauptform *main = start(program);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->size(), QSize(800, 560));
    expectReadableTabs(*main, QStringLiteral("start"));

    auto *projects = formOf<TProjekteFormular>(program);
    auto *create = formOf<TProjekteAnlegenForm>(program);
    auto *edit = formOf<TProjekteBearbeitenForm>(program);
    projects->PrjNeuBB->click();
    expectReadableTabs(*main, QStringLiteral("new"));
    create->ProjektbearbeiterE->setText(QStringLiteral("Meier"));
    create->ProjektbezeichnungE->setText(QStringLiteral("Musterhaus"));
    create->ConfigsCB->setCurrentIndex(1);
    create->ProjektanlegenSB->click();
    projects->PrjOeffnenBB->click();
    ASSERT_EQ(main->PC->tabText(0), "Projekt bearbeiten");
    expectReadableTabs(*main, QStringLiteral("edit"));

    // The import window's own layout is looked at in its pictures only.
    edit->FotoseinlesenSB->click();
    expectReadableTabs(*main, QStringLiteral("pictures"), false);
    main->FotoserfassenEndeClicked();
    edit->StrukturerfassenSB->click();
    expectReadableTabs(*main, QStringLiteral("structure"), false);
    main->StrukturerfassungEndeClicked();
    edit->AnlegenAbbrechenSB->click();
}

// The program as a user starts it: create a project from the shipped
// configuration, then open it.
TEST_F(ProgramRunTest, CreatingAndOpeningAProjectReachesTheEditPage)
{
    MQuiroProgram program;
    THauptform *main = start(program);
    ASSERT_NE(main, nullptr);
    auto *projects = formOf<TProjekteFormular>(program);
    auto *create = formOf<TProjekteAnlegenForm>(program);
    auto *edit = formOf<TProjekteBearbeitenForm>(program);
    ASSERT_TRUE(projects && create && edit);
    ASSERT_EQ(main->PC->tabText(0), "Projekte");

    projects->PrjNeuBB->click();
    ASSERT_EQ(main->PC->tabText(0), "Projekt neu");
    ASSERT_GE(create->ConfigsCB->count(), 2);
    create->ProjektbearbeiterE->setText(QStringLiteral("Meier"));
    create->ProjektbezeichnungE->setText(QStringLiteral("Musterhaus"));
    create->ConfigsCB->setCurrentIndex(1);
    ASSERT_TRUE(create->ProjektanlegenSB->isEnabled());
    create->ProjektanlegenSB->click();

    EXPECT_EQ(main->PC->tabText(0), "Projekte");
    MProjectPageAccess *access = GetProjectPageAccess();
    ASSERT_NE(access, nullptr);
    ASSERT_GE(access->ProjectSelected(), 0);
    EXPECT_EQ(access->selectedProjectHeader().PName, "Musterhaus");
    EXPECT_TRUE(projects->PrjOeffnenBB->isEnabled());
    SaveTestShot(*main, "program_created_project");

    projects->PrjOeffnenBB->click();
    EXPECT_TRUE(access->ProjectOpened());
    EXPECT_EQ(main->PC->tabText(0), "Projekt bearbeiten");
    EXPECT_EQ(edit->ProjektbezeichnungE->text(), "Musterhaus");
    EXPECT_EQ(edit->ProjektbearbeiterE->text(), "Meier");
    SaveTestShot(*main, "program_edit_project");
    // The configuration chosen on the create page names the project's
    // structure.
    EXPECT_EQ(edit->ProjektstrukturL->text(), "Projektstruktur : " + create->ConfigsCB->itemText(1));

    // The picture pages: import one picture, see it among the project's
    // pictures, then leave for the edit page.
    auto *import = formOf<TFImageData>(program);
    ASSERT_NE(import, nullptr);
    edit->FotoseinlesenSB->click();
    QStringList tabs;
    for (int i = 0; i < main->PC->count(); ++i)
        tabs.append(main->PC->tabText(i));
    EXPECT_EQ(tabs, (QStringList {"Bilder einlesen", "Bilder im Projekt anzeigen", "Info"}));
    EXPECT_FALSE(import->isProjectMode());
    EXPECT_TRUE(main->page(THauptform::Fotoserfassen)->isAncestorOf(import->view()));
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = path("card/haus.jpg");
    QDir().mkpath(path("card"));
    ASSERT_TRUE(picture.save(file));
    EXPECT_EQ(import->importPictures({file}), 1);
    SaveTestShot(*main, "program_import_pictures");

    main->PC->setCurrentIndex(1);
    EXPECT_TRUE(import->isProjectMode());
    EXPECT_TRUE(main->page(THauptform::BilderimProjekt)->isAncestorOf(import->view()));
    EXPECT_EQ(import->view()->count(), 1);
    SaveTestShot(*main, "program_pictures_in_project");

    auto *close = main->findChild<QToolButton *>("BildimportschliessenSB");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(main->PC->tabText(0), "Projekt bearbeiten");
    EXPECT_TRUE(access->ProjectOpened());

    edit->AnlegenAbbrechenSB->click();
    EXPECT_FALSE(access->ProjectOpened());
    EXPECT_EQ(main->PC->tabText(0), "Projekte");
    EXPECT_EQ(access->selectedProjectHeader().PName, "Musterhaus");
}
