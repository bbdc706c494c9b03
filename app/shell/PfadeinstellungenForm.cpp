#include "app/shell/PfadeinstellungenForm.h"

#include "app/core/Settings.h"
#include "app/core/ShellUtilities.h"
#include "common/system/Prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PathRow
{
    const char *label;
    const char *edit;
    QString Settings::*field;
    void (Settings::*store)(const QString &);
};

const PathRow kRows[] = {
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "Kamera"), "CameraPathE", &Settings::lCameraPath,
        &Settings::setCameraPath},
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "lokale Festplatte"), "HDDPathE", &Settings::lHDDPath,
        &Settings::setHDDPath},
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "Kartenslot"), "CardSlotPathE", &Settings::lCardSlotPath,
        &Settings::setCardSlotPath},
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "USB"), "USBSlotPathE", &Settings::lUSBPath,
        &Settings::setUSBPath},
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "Ordner"), "individualPathE", &Settings::lIndividualPath,
        &Settings::setIndividualPath},
    {QT_TRANSLATE_NOOP("TPfadeinstellungenForm", "Datenbank Speicherort"), "ProjectPathEd",
        &Settings::lDatabaseProjectPath, &Settings::setDatabaseProjectPath},
};

} // namespace

TPfadeinstellungenForm::TPfadeinstellungenForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PfadeinstellungenForm"));
    setWindowTitle(tr("Pfadeinstellungen"));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    QLineEdit **edits[]
        = {&CameraPathE, &HDDPathE, &CardSlotPathE, &USBSlotPathE, &individualPathE, &ProjectPathEd};
    for (int i = 0; i < 6; ++i) {
        const PathRow &row = kRows[i];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(row.edit));
        edit->setReadOnly(true);
        *edits[i] = edit;
        auto *choose = new QPushButton(tr("wählen"), this);
        ChooseButtons.append(choose);
        grid->addWidget(new QLabel(tr(row.label), this), i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(choose, i, 2);
        connect(choose, &QPushButton::clicked, this, [this, edit, row] {
            QString folder;
            if (!prompt().folder(QString(), edit->text(), folder, true, this))
                return;
            edit->setText(folder);
            if (Settings *settings = GetQuiroSettings())
                (settings->*row.store)(folder);
        });
    }
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBB = new QPushButton(tr("OK"), this);
    OKBB->setObjectName(QStringLiteral("OKBB"));
    AbbrechenBB = new QPushButton(tr("Abbruch"), this);
    AbbrechenBB->setObjectName(QStringLiteral("AbbrechenBB"));
    buttons->addWidget(OKBB);
    buttons->addWidget(AbbrechenBB);
    layout->addLayout(buttons);
    connect(OKBB, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenBB, &QPushButton::clicked, this, &QDialog::reject);
    StylePanels(this);
}

void TPfadeinstellungenForm::init()
{
    const Settings *settings = GetQuiroSettings();
    if (!settings)
        return;
    QLineEdit *edits[] = {CameraPathE, HDDPathE, CardSlotPathE, USBSlotPathE, individualPathE, ProjectPathEd};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(settings->*(kRows[i].field));
}

int TPfadeinstellungenForm::Execute()
{
    init();
    return prompt().execDialog(*this);
}
