#pragma once

// Value fields that the project pages lay out alike.

#include <QString>

class QFormLayout;
class QWidget;
class TKvoMultiEdit;

// A labelled value edit in its dark frame as a row of the form; the label
// joins the front end's label list.
TKvoMultiEdit *AddInputField(QWidget *parent, QFormLayout *form, const char *name, const QString &label);
