#pragma once

// The page range dialog of the export. So far the least form: start-up
// creates it once; its controls come with their own work.

#include <QDialog>

class TexportPagesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TexportPagesDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("exportPagesDialog"));
    }
};
