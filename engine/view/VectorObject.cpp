#include "engine/view/VectorObject.h"

void ClearObjectRecord(TIEVObject &obj)
{
    obj.Koords.PolyPoints.clear();
    obj.ObjStyle.CurvedPos.reset();
    obj.ObjStyle.TextFormatRef.reset();
    obj.ObjStyle.TextFormat.reset();
    obj.Obj_UserData.UserData.reset();
    obj.Obj_UserData.UserDataLength = 0;
    if (!obj.softShadow)
        obj.softShadow = std::make_unique<TIEVSoftShadow>();
    obj.softShadow->init();
    obj.control.BitmapIdx = -1;
    obj.control.LogFont.reset();
    obj.control.Name.reset();
    obj.control.ID = -1;
    obj.extendedObject = nullptr;
}
