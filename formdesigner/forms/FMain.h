#pragma once

// The form designer's main window. So far the least form: it holds the
// hidden panel that takes the picture-structure view, and Execute closes
// at once; its panels, grids and commands come with their own work.

#include "project/tree/StructureDef.h"

#include <QDialog>
#include <QString>

#include <memory>

class QWidget;
class QTabWidget;
class TProjektBildstrukturFormDataAquisitionQuillform;
class twQFVorlage;

class TFMain : public QDialog
{
    Q_OBJECT
public:
    explicit TFMain(QWidget *parent = nullptr);
    ~TFMain() override;

    // Prepares the window in the mode (designing or filling in), runs it
    // and answers whether data or designs were saved on the way out. The
    // main type and type name preselect a layout when designing.
    bool Execute(bool DesignMode, ProjectStructureElemType MainType, const QString &TypeName);

    // The picture-structure view's item-clicked event.
    void ProjektBildstrukturTreeItemClicked(TProjektBildstrukturFormDataAquisitionQuillform *Sender);

    // The picture-structure view is placed here; it stays hidden in both
    // modes, its tree serving as the selection model.
    QWidget *TreeParentPanel = nullptr;
    // The page control of the node grids and the one template manager.
    QTabWidget *PageControl = nullptr;
    std::unique_ptr<twQFVorlage> QFVorlage;
};
