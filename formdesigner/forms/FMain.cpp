#include "formdesigner/forms/FMain.h"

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
}

bool TFMain::Execute(bool DesignMode, ProjectStructureElemType, const QString &)
{
    setWindowTitle(DesignMode ? tr("Sachdaten konfigurieren") : tr("Sachdaten erfassen"));
    return false;
}

void TFMain::ProjektBildstrukturTreeItemClicked(TProjektBildstrukturFormDataAquisitionQuillform *)
{
}
