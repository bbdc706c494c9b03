// The controller's extended layout designer command: the start dialog, the
// designer window, then the layout written back.

#include "photodoc/app/PictorController.h"

#include "common/system/Prompt.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/layouts/ExtendedLayoutCommand.h"
#include "photodoc/layouts/LayoutDesignerExtended.h"
#include "photodoc/layouts/LayoutDesignerOptionDialog.h"
#include "photodoc/model/DocumentElement.h"

#include <QComboBox>

using namespace photodoc;

void MPictorController::ExecuteExtendedLayoutDesigner()
{
    if (!m_wrapper)
        return;
    TLayoutDesignerOptionDialog options(&form);
    if (prompt().execDialog(options) != QDialog::Accepted)
        return;
    const auto choice = MDesignerChoice(std::clamp(options.SelectedOption, 0, 3));
    RefillLayoutChoice();
    MExtendedLayoutCommand command(m_doc.get(), *m_wrapper, choice);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    TLayoutDesignerExtended designer(&form);
    designer.SetLayout(layout.get(), command.nameChanged());
    if (prompt().execDialog(designer) != QDialog::Accepted || !m_doc)
        return;
    command.apply(*designer.GetLayout());
    if (!command.newLayoutGuid().isNull()) {
        // Only the list in memory: the user layouts file keeps its entry.
        const int index = form.cbLayouts->currentIndex();
        if (index >= 0 && index < m_layouts.layouts.size())
            m_layouts.layouts[index].Guid = command.newLayoutGuid();
    }
    if (layout->SaveHeaderFooterAsDefault)
        command.storeDefaultHeaderFooter(GetUserLayoutsFile());
    if (command.templateReady()) {
        SaveLayoutToUserLayouts(*command.templateGroup(), command.templateFontTypes());
        RefillLayoutChoice();
    }
}
