#pragma once

// The small hidden form "Vorlage": its open-picture request is the pattern
// of every picture-open dialog of the engine (title, the seven filters, the
// first one chosen), and Add places a picture file as a template bitmap on
// the current picture.

#include "common/system/Prompt.h"

#include <QDialog>

class QPushButton;
class twProjectManagementClass;

class TvxVorlageForm : public QDialog
{
    Q_OBJECT

public:
    explicit TvxVorlageForm(QWidget *owner = nullptr);

    // The pattern the engine's picture-open dialogs copy.
    const MFileRequest &Od() const { return m_od; }
    // Places the file as the project's current template; a missing file and
    // a ".dxf" file (any letter case) are ignored. True when one was added.
    bool Add(const QString &filename, bool ZoomFitAfterLoading, twProjectManagementClass *project = nullptr);

    QPushButton *ChooseB = nullptr;

private:
    MFileRequest m_od;
};
