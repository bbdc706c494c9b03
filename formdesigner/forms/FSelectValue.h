#pragma once

// The choice of one entry of a list (the type whose layout is copied).

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;

class TFSelectValue : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelectValue(QWidget *parent = nullptr);

    // Fills the list (empty for null), preselects SelectedIndex (none when
    // it is out of range), shows the dialog modally; SelectedIndex gets the
    // chosen position (-1 for none). True when closed with OK.
    bool Execute(const QString &Title, const QString &ACaption, int &SelectedIndex, const QStringList *Items);

    QLabel *LCaption = nullptr;
    QComboBox *CBItems = nullptr;
};
