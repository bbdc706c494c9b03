#include "formdesigner/media/MediaForms.h"

#include "formdesigner/media/BildVorschauForm.h"
#include "formdesigner/media/FNotizen.h"
#include "formdesigner/media/MCIForm.h"

bool MQuillformMediaForms::RunMediaForm(MMultimediaType type, MMultimediaFile &file, QWidget *parent)
{
    switch (type) {
    case MMultimediaType::MT_Audio:
    case MMultimediaType::MT_Video: {
        TMCIForm form(parent);
        return form.Execute(type == MMultimediaType::MT_Video ? sMediaMode::exeVideo : sMediaMode::exeAudio, file);
    }
    case MMultimediaType::MT_Image: {
        TBildVorschauForm form(parent);
        if (!form.Execute(file))
            return false;
        file = form.MultimediaFile;
        return true;
    }
    case MMultimediaType::MT_Sketch: {
        TFNotizen form(parent);
        if (!form.Execute(file))
            return false;
        file = form.ActiveFilename;
        return true;
    }
    }
    return false;
}

QString MQuillformMediaForms::NotesImageFile(const QString &inkFile)
{
    MMultimediaFile file;
    file.Filename = inkFile;
    return TFNotizen::GetImageFile(file);
}
