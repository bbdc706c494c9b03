#include "app/shell/SupportF.h"

#include "app/core/ProgramVersion.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/shell/ProjectFileCommands.h"
#include "app/shell/ProjectPageAccess.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "project/db/DBSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QWidget *stepPanel(QWidget *parent, const char *name, const QString &title, QTextEdit *&memo,
    QToolButton *&button, const char *buttonName, const QString &hint)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(panel);
    auto *caption = new QLabel(title, panel);
    StyleBlueText(caption);
    layout->addWidget(caption);
    auto *row = new QHBoxLayout;
    memo = new QTextEdit(panel);
    memo->setReadOnly(true);
    row->addWidget(memo, 1);
    button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(buttonName));
    button->setFixedSize(76, 76);
    button->setText(hint);
    button->setToolTip(hint);
    row->addWidget(button, 0, Qt::AlignCenter);
    layout->addLayout(row);
    return panel;
}

} // namespace

TSupportF::TSupportF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SupportF"));
    setWindowTitle(tr("Projekt für Support bereitstellen"));
    setMinimumSize(560, 360);
    auto *layout = new QVBoxLayout(this);
    Schritt2Panel = stepPanel(this, "Schritt2Panel", tr("Öffentlichen Link ermitteln"), Schritt2Memo,
        DropBoxOeffnenSB, "DropBoxOeffnenSB", tr("Dropbox öffnen"));
    Schritt3Panel = stepPanel(this, "Schritt3Panel", tr("Öffentlichen Link senden"), Schritt3Memo,
        EmailAbschickenSB, "EmailAbschickenSB", tr("Mail versenden"));
    layout->addWidget(Schritt2Panel, 1);
    layout->addWidget(Schritt3Panel, 1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    auto bottom = [&](const char *name, QPushButton *&first, const QString &firstText, QPushButton *&second) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(name));
        auto *row = new QHBoxLayout(panel);
        row->addStretch();
        first = new QPushButton(firstText, panel);
        second = new QPushButton(tr("Abbrechen"), panel);
        row->addWidget(first);
        row->addWidget(second);
        layout->addWidget(panel);
        return panel;
    };
    AbbrechenWeiterP = bottom("AbbrechenWeiterP", WeiterButton1, tr("Weiter"), AbbrechenBtn1);
    SchliessenP = bottom("SchliessenP", SchliessenSB, tr("Schließen"), SpeedButton1);
    WeiterButton1->setObjectName(QStringLiteral("WeiterButton1"));
    SchliessenSB->setObjectName(QStringLiteral("SchliessenSB"));
    StylePanels(this);

    connect(WeiterButton1, &QPushButton::clicked, this, [this] { showStep(std::min(m_actStep + 1, 3)); });
    connect(AbbrechenBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchliessenSB, &QPushButton::clicked, this, &QDialog::accept);
    connect(DropBoxOeffnenSB, &QToolButton::clicked, this, [this] {
        runner().openWithSystem(QUrl::fromLocalFile(GetPublicDropBoxProgramFolder()));
        WeiterButton1->setEnabled(true);
    });
    connect(EmailAbschickenSB, &QToolButton::clicked, this, &TSupportF::composeMail);
}

QString TSupportF::SupportAddress()
{
    QSettings settings(TDBSettings::SettingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Support/EMail")).toString();
}

QString TSupportF::copyName() const
{
    const MProjectPageAccess *access = GetProjectPageAccess();
    if (!access || access->ProjectSelected() < 0)
        return {};
    return ProjectFileCommands::ProjectCopyName(access->selectedProjectHeader().PName);
}

bool TSupportF::Execute()
{
    m_actStep = 2;
    if (MProjectPageAccess *access = GetProjectPageAccess())
        ProjectFileCommands::CopyToDropBox(*access, GetPublicDropBoxProgramFolder());
    showStep(2);
    return prompt().execDialog(*this) == QDialog::Accepted;
}

void TSupportF::showStep(int step)
{
    m_actStep = step;
    if (step == 2) {
        Schritt2Memo->clear();
        for (const QString &line : {tr("Öffnen Sie durch Klick auf die Schaltfläche \"Dropbox öffnen\" den "
                                       "öffentlichen Ordner der Dropbox. Klicken Sie anschließend mit der "
                                       "rechten Maustaste auf die Projektdatei"),
                 QStringLiteral("    ") + copyName(), tr("und wählen Sie"),
                 QStringLiteral("    ") + tr("\"Dropbox > Öffentl. Link kopieren\""),
                 tr("Der Link wird dadurch in die Windows Zwischenablage kopiert."), QString(),
                 tr("Klicken Sie anschließend auf die Schaltfläche \"Weiter\".")})
            Schritt2Memo->append(line);
        WeiterButton1->setEnabled(false);
    } else if (step == 3) {
        Schritt3Memo->setPlainText(
            tr("Senden Sie durch Klick auf die Schaltfläche \"Mail versenden\" den Link "
               "zu Ihrem Projekt direkt an Tarnwick-software. Bitte ergänzen Sie die "
               "automatisch generierte Mail mit Ihren Angaben. Tarnwick-software wird "
               "sich mit Ihnen sobald wie möglich in Verbindung setzen."));
        SchliessenSB->setEnabled(false);
    }
    Schritt2Panel->setVisible(step == 2);
    Schritt3Panel->setVisible(step == 3);
    AbbrechenWeiterP->setVisible(step != 3);
    SchliessenP->setVisible(step == 3);
}

void TSupportF::composeMail()
{
    Edit1->clear();
    Edit1->setText(QGuiApplication::clipboard()->text());
    runner().openWithSystem(
        QUrl(ProjectFileCommands::SupportMailLink(SupportAddress(), ProgramVersion(), Edit1->text())));
    SchliessenSB->setEnabled(true);
}
