#include "formdesigner/forms/FMain.h"

#include "common/files/ProgramFolders.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/templates/QFVorlage.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFMain::TFMain(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(tr("Sachdaten erfassen"));
    TreeParentPanel = new QWidget(this);
    TreeParentPanel->setObjectName(QStringLiteral("TreeParentPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeParentPanel);
    TreeParentPanel->hide();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);
    QFVorlage = std::make_unique<twQFVorlage>(GetQFDataFolder(false), GetProgramFolderWithSlash());
    QFVorlage->Init(PageControl);
}

TFMain::~TFMain()
{
    // The grids go before the page control that shows them.
    QFVorlage.reset();
}

bool TFMain::Execute(bool DesignMode, ProjectStructureElemType, const QString &)
{
    setWindowTitle(DesignMode ? tr("Sachdaten konfigurieren") : tr("Sachdaten erfassen"));
    return false;
}

void TFMain::ProjektBildstrukturTreeItemClicked(TProjektBildstrukturFormDataAquisitionQuillform *)
{
}
