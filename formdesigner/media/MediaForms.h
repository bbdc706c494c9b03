#pragma once

// The media forms as the cells reach them: a media cell's record action
// opens the form of its media kind through this object.

#include "formdesigner/cells/CellServices.h"

class MQuillformMediaForms : public MCellMediaForms
{
public:
    bool RunMediaForm(MMultimediaType type, MMultimediaFile &file, QWidget *parent) override;
    QString NotesImageFile(const QString &inkFile) override;
};
