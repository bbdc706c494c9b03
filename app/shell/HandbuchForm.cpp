#include "app/shell/HandbuchForm.h"

#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "common/system/Runner.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

THandbuchForm::THandbuchForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HandbuchForm"));
    setWindowTitle(tr("Handbuch"));
    ChiefPanel = new QWidget(this);
    ChiefPanel->setObjectName(QStringLiteral("ChiefPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChiefPanel);
}

THandbuchForm::~THandbuchForm()
{
    clearControls();
    delete ChiefPanel.data();
}

void THandbuchForm::init(QWidget *ParentP)
{
    if (ParentP && ChiefPanel) {
        ChiefPanel->setParent(ParentP);
        if (ParentP->layout())
            ParentP->layout()->addWidget(ChiefPanel);
        ChiefPanel->show();
    }
    checkStatus();
}

void THandbuchForm::checkStatus()
{
    clearControls();
    addRow(tr("Quiro-Dariz"), -1);
    addRow(tr("Handbuch Dropbox"), -2);
}

void THandbuchForm::clearControls()
{
    for (const QPointer<QLabel> &label : std::as_const(theLabels))
        delete label.data();
    for (const QPointer<QPushButton> &button : std::as_const(theButtons))
        delete button.data();
    theLabels.clear();
    theButtons.clear();
    ControlsCount = 0;
}

void THandbuchForm::addRow(const QString &caption, int tag)
{
    if (!ChiefPanel)
        return;
    const int row = ControlsCount++;
    auto *label = new QLabel(caption, ChiefPanel);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->move(25, row * 45 + 45);
    label->show();
    auto *button = new QPushButton(tr("Handbuch aufrufen"), ChiefPanel);
    StyleBlueText(button);
    button->setGeometry(250, row * 45 + 37, 150, 30);
    button->setProperty("tag", tag);
    if (QuiroActionClass *action = GetQuiroActionClass())
        action->connectKeyClick(button);
    connect(button, &QPushButton::clicked, this, [this, tag] { openManual(tag); });
    button->show();
    theLabels.append(label);
    theButtons.append(button);
}

void THandbuchForm::openManual(int tag)
{
    // A missing file is left to the desktop to report.
    if (tag == -1)
        runner().openWithSystem(QUrl::fromLocalFile(GetManualFile()));
    else if (tag == -2)
        runner().openWithSystem(QUrl::fromLocalFile(GetDropBoxManualFile()));
}
