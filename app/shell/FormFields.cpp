#include "app/shell/FormFields.h"

#include "app/core/QuiroFrontendClass.h"
#include "app/core/ShellUtilities.h"
#include "app/input/MultiEdit.h"

#include <QFormLayout>
#include <QLabel>

TKvoMultiEdit *AddInputField(QWidget *parent, QFormLayout *form, const char *name, const QString &label)
{
    auto *frame = new QWidget(parent);
    auto *edit = new TKvoMultiEdit(frame);
    edit->setObjectName(QString::fromLatin1(name));
    StyleInputEdit(frame, edit);
    auto *caption = new QLabel(label, parent);
    if (QuiroFrontendClass *frontend = GetQuiroFrontend())
        frontend->LabelList.append(caption);
    form->addRow(caption, frame);
    return edit;
}
