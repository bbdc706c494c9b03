#include "app/shell/LoeschenProjektF.h"

#include "app/core/ShellUtilities.h"
#include "app/shell/ProjectPageAccess.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

TLoeschenProjektF::TLoeschenProjektF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoeschenProjektF"));
    setWindowTitle(tr("Projekt löschen"));
    setMinimumSize(480, 300);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto row = [&](QLabel *&label, const char *name, const QString &caption) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
    };
    row(EditorL, "EditorL", tr("Projektbearbeiter : "));
    row(NameL, "NameL", tr("Projektbezeichnung : "));
    row(FileL, "FileL", tr("Datei : "));
    row(CreatedL, "CreatedL", tr("erzeugt am : "));
    row(ModifiedL, "ModifiedL", tr("zuletzt modifiziert : "));
    row(SizeL, "SizeL", tr("Größe : "));
    row(WarningL, "WarningL", tr("Wichtiger Hinweis :"));
    layout->addLayout(form);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ESCSB = new QToolButton(this);
    ESCSB->setObjectName(QStringLiteral("ESCSB"));
    ESCSB->setText(tr("Abbruch"));
    AcceptSB = new QToolButton(this);
    AcceptSB->setObjectName(QStringLiteral("AcceptSB"));
    for (QToolButton *button : {ESCSB, AcceptSB}) {
        button->setFixedSize(76, 76);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(AcceptSB, &QToolButton::clicked, this, &QDialog::accept);
    connect(ESCSB, &QToolButton::clicked, this, &QDialog::reject);
    StylePanels(this);
}

void TLoeschenProjektF::init()
{
    AcceptSB->setText(tr("Projekt") + QStringLiteral("\n\r") + tr("löschen"));
}

bool TLoeschenProjektF::Execute()
{
    init();
    const MProjectPageAccess *access = GetProjectPageAccess();
    if (!access || access->ProjectSelected() < 0)
        return false;
    const MProjectHeader header = access->selectedProjectHeader();
    EditorL->setText(header.Editor);
    NameL->setText(header.PName);
    FileL->setText(header.Database);
    CreatedL->setText(QLocale().toString(header.CreationDate, QLocale::ShortFormat));
    ModifiedL->setText(QLocale().toString(header.ModificationDate, QLocale::ShortFormat));
    SizeL->setText(SizeAsText(GetFileSize64(NormalizeSeparators(header.Database))));
    WarningL->setText(ReplaceParams(tr("Wenn Sie das Projekt \"%s1\""), header.PName) + QStringLiteral("\n\r")
        + tr("mit der Schaltfläche unten rechts löschen,") + QStringLiteral("\n\r")
        + tr("kann es nicht mehr wiederhergestellt werden!"));
    return prompt().execDialog(*this) == QDialog::Accepted;
}
