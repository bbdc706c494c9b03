#pragma once

// A template picture placed on the drawing at a reference corner and moved,
// turned, scaled and mirrored like an element. It has no points or edges;
// the surface shows the picture file, and the element keeps the picture as
// its transformations leave it.

#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawItems.h"

#include <QImage>
#include <QString>

class twBitmapObject : public twAttributObjekt
{
public:
    explicit twBitmapObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    twBitmapObject(
        const QString &Filename, bool ZoomFitAfterLoading, vxZeichenObjekt_InteractionClass *DrawObj);
    ~twBitmapObject() override;

    // The copy shares the picture and shows its own surface object.
    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void UpdateDrawObject(bool forceUpdate) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    // Rotate, Scale and Mirror read the picture from Path when none is held
    // yet; a file that cannot be read leaves the element as it is.
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;

    const MBitmap &bitmap() const { return LBitmap; }
    const QImage &picture() const { return Bild; }
    const QString &path() const { return Path; }
    int drawIndex() const { return BIndex; }

private:
    bool pictureReady();
    // The turn of the picture by Angle about Base into its new bounding box.
    void rotatePicture(const MPunkt &Base, double Angle);
    void afterTransformation();

    MBitmap LBitmap;
    QImage Bild;
    int BIndex = -1;
    QString Path;
};
