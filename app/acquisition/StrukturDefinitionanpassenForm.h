#pragma once

// The dialog that edits the structure definitions.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TStrukturDefinitionanpassenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TStrukturDefinitionanpassenForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("StrukturDefinitionanpassenForm"));
        setWindowTitle(tr("Strukturdefinition anpassen"));
    }
};
