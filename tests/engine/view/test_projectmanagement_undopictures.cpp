// Undo and redo of a lens correction on the running engine: the step shows
// the picture file it recorded, in the view and on the surface, and a
// correction that left the file as it was records no step.

#include "engine/calibration/StretchParams.h"
#include "engine/view/ZoomObject.h"

#include "engine/control/helpers/CalibrationWalk.h"

#include <gtest/gtest.h>

namespace {

using PictureUndo = CalibrationWalkTest;

TEST_F(PictureUndo, UndoAndRedoOfALensCorrectionShowTheirPictures)
{
    const QString photo = writePhoto();
    ASSERT_TRUE(getLoadSaveClass()->BildLadenX(photo));
    settle();
    twZoomObject *zoom = project()->ZoomObj();
    const QString original = GetStretchPicturename(zoom->currentStretchParams());
    ASSERT_EQ(surface()->picture().size(), PerspectivePhoto::size);

    // What a finished correction leaves: the corrected copy shown and the
    // step recorded while recording is on.
    QImage straightened(QSize(800, 600), QImage::Format_RGB32);
    straightened.fill(Qt::darkYellow);
    const QString corrected = work.filePath(QStringLiteral("wall_ok.jpg"));
    ASSERT_TRUE(straightened.save(corrected, "JPG"));
    zoom->setPicture(corrected);
    ASSERT_TRUE(zoom->showPicture(corrected));
    ASSERT_EQ(surface()->picture().size(), QSize(800, 600));
    project()->ProjectUndoRedoVars.globalUndoRedoAllowed = true;
    EXPECT_FALSE(project()->saveCurvatureforUndo(corrected, corrected, 0, 0)) << "nothing changed";
    EXPECT_FALSE(project()->HasUndo());
    ASSERT_TRUE(project()->saveCurvatureforUndo(original, corrected, 0, 0));
    EXPECT_TRUE(project()->HasUndo());

    ASSERT_TRUE(getControlObject()->Undo());
    EXPECT_EQ(surface()->picture().size(), PerspectivePhoto::size) << "the uncorrected picture again";
    EXPECT_EQ(GetStretchPicturename(zoom->currentStretchParams()), original);
    EXPECT_TRUE(project()->HasRedo());

    ASSERT_TRUE(getControlObject()->Redo());
    EXPECT_EQ(surface()->picture().size(), QSize(800, 600)) << "the corrected picture again";
    EXPECT_EQ(GetStretchPicturename(zoom->currentStretchParams()), corrected)
        << "the view keeps the picture the redo showed";
    EXPECT_FALSE(project()->HasRedo());
}

} // namespace
