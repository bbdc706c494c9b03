// The action class's application commands.

#include "engine/control/ActionClass.h"

#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>

bool twActionClass::saveVectoredPictureFast(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    twProjectManagementClass *project = getProjectManagement();
    TImageEnVect *box = project ? project->PaintBox() : nullptr;
    if (!box || box->picture().isNull())
        return false;
    if (!overwriteFileIfExist && QFileInfo::exists(Path))
        return false;
    // A smaller copy is scaled first and drawn at its own size, so the
    // drawing is never scaled with the picture.
    QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
    if (NewWidth > 0 && NewHeight > 0 && picture.size() != QSize(NewWidth, NewHeight)) {
        // A thumbnail far below the picture's size is sampled down to four
        // times its size first; smoothing over the full picture buys nothing.
        const QSize staged(NewWidth * 4, NewHeight * 4);
        if (picture.width() > 2 * staged.width() && picture.height() > 2 * staged.height())
            picture = picture.scaled(staged, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture = picture.scaled(NewWidth, NewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    box->DrawVectsTo(picture, picture.rect(), 1.0, true, 1.0, false, false);
    QImageWriter writer(Path, "jpg");
    writer.setQuality(std::clamp(JPEGQuality, 0, 100));
    return writer.write(picture);
}

bool twActionClass::saveVectoredPicture(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    return saveVectoredPictureFast(Path, NewWidth, NewHeight, JPEGQuality, overwriteFileIfExist);
}
