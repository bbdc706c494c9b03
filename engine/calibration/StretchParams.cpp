#include "engine/calibration/StretchParams.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/model/UnitTrafo.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

namespace {

// The points stored as "point1" .. "point10", in this order.
constexpr MPunkt MStretchParams::*kPoints[] = {
    &MStretchParams::p1,
    &MStretchParams::p2,
    &MStretchParams::p3,
    &MStretchParams::P4,
    &MStretchParams::BreiteP1,
    &MStretchParams::BreiteP2,
    &MStretchParams::HoeheP1,
    &MStretchParams::HoeheP2,
    &MStretchParams::DiaP1,
    &MStretchParams::DiaP2,
};

void setPicture(MUniquePicture &pic, const QString &name)
{
    if (name == pic.FilePath)
        return;
    pic.FileGUID = name.isEmpty() ? QUuid() : QUuid::createUuid();
    pic.FilePath = name;
}

QString pointName(int i)
{
    return QStringLiteral("point") + QString::number(i);
}

// Missing: false, value untouched.
bool readText(const MXmlArchive &xml, const QString &name, QString &value)
{
    return xml.ReadAttrib(name, value);
}

// The old point list "constpoint1" ... "constpointN", N the stored count:
// sized from the points present, so that a damaged count costs nothing.
// A missing point before the last one present is the zero point.
void loadOriginalPoints(MStretchParams &sp, const MXmlArchive &xml, int count)
{
    std::vector<std::pair<int, MPunkt>> present;
    int last = 0;
    for (const pugi::xml_attribute &a : xml.GetCurrNode().attributes()) {
        const char *name = a.name();
        if (std::strncmp(name, "constpoint", 10) != 0)
            continue;
        bool ok = false;
        const int n = QByteArrayView(name + 10).toInt(&ok);
        if (!ok || n < 1 || n > count || name[10] == '0' || name[10] == '+')
            continue;
        present.emplace_back(n, StrToMPunkt(QString::fromUtf8(a.value())));
        last = std::max(last, n);
    }
    sp.deprecatedOriginalPoints.assign(std::size_t(last), MPunktNull);
    for (const auto &[n, p] : present)
        sp.deprecatedOriginalPoints[std::size_t(n - 1)] = p;
}

} // namespace

QString MPunktToStr(const MPunkt &p)
{
    const QLocale c = QLocale::c();
    return FloatToStrGeneral(p.x, c) + u';' + FloatToStrGeneral(p.y, c) + u';' + FloatToStrGeneral(p.z, c);
}

MPunkt StrToMPunkt(const QString &text)
{
    const QStringList parts = text.split(u';');
    double values[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        double v = 0;
        if (TryStrToFloatSafe(parts[i], v))
            values[i] = v;
    }
    return MPunktXYZ(values[0], values[1], values[2]);
}

bool HasTransformMatrix(const MStretchParams &sp)
{
    for (const auto &row : sp.TransformMatrix) {
        for (double v : row) {
            if (v != 0.0)
                return true;
        }
    }
    return false;
}

void ClearTransformMatrix(MStretchParams &sp)
{
    for (auto &row : sp.TransformMatrix)
        row.fill(0.0);
}

bool ValidateStretchParams(MStretchParams &sp)
{
    if (!HasTransformMatrix(sp) || (sp.OBreite > 0 && sp.OHoehe > 0))
        return true;
    ClearTransformMatrix(sp);
    return false;
}

QString GetStretchPicturename(const MStretchParams &sp)
{
    return sp.Picturename.FilePath;
}

QString GetStretchExportedPicture(const MStretchParams &sp)
{
    return sp.ExportedPicture.FilePath;
}

QString GetStretchSourcePicture(const MStretchParams &sp)
{
    return sp.SourcePicture.FilePath.isEmpty() ? GetStartPicturePath() : sp.SourcePicture.FilePath;
}

QString GetStretchPictureName(const MStretchParams &sp)
{
    return sp.Picturename.FilePath.isEmpty() ? GetStretchSourcePicture(sp) : sp.Picturename.FilePath;
}

void SetStretchPicturename(MStretchParams &sp, const QString &name)
{
    setPicture(sp.Picturename, name);
}

void SetStretchExportedPicture(MStretchParams &sp, const QString &name)
{
    setPicture(sp.ExportedPicture, name);
}

void SetStretchSourcePicture(MStretchParams &sp, const QString &name)
{
    setPicture(sp.SourcePicture, name);
    SetStretchPicturename(sp, name);
}

void ClearUniquePicture(MUniquePicture &pic)
{
    pic.FilePath.clear();
    pic.FileGUID = QUuid();
}

void ResetStretchParams(MStretchParams &sp, bool withPictures)
{
    sp.KalibName.clear();
    if (withPictures) {
        ClearUniquePicture(sp.SourcePicture);
        ClearUniquePicture(sp.Picturename);
        ClearUniquePicture(sp.ExportedPicture);
    }
    sp.bBaseAddiction = sp.bRemoved = sp.bWorking = sp.bVisible = sp.bActive = sp.IsFP1 = sp.IsFP2 = false;
    for (MPunkt *p : {&sp.p1, &sp.p2, &sp.p3, &sp.P4, &sp.BreiteP1, &sp.BreiteP2, &sp.HoeheP1, &sp.HoeheP2,
             &sp.DiaP1, &sp.DiaP2, &sp.Offset, &sp.Fluchtpunkt1, &sp.Fluchtpunkt2})
        *p = MPunktNull;
    sp.dAddictionOfBase = sp.dAddictionOfCameraToArea = sp.dAddictionOfAreaToBase = 0;
    sp.OBreite = sp.OHoehe = sp.OLaenge = 0;
    sp.CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    sp.CalibrationMethod = 1;
    sp.deprecatedOriginalPoints.clear();
    ClearTransformMatrix(sp);
    InitRichtung(sp.Richtung);
    sp.GUID = QUuid();
    sp.BuildingGUID = QUuid();
}

void ResetStretchParamsAll(MStretchParams &sp)
{
    ResetStretchParams(sp, true);
}

void InitRichtung(mRichtung &r)
{
    r = mRichtung {};
}

void SaveUniquePicture(const MUniquePicture &pic, MXmlArchive &xml, const QString &name)
{
    xml.saveString(name, pic.FilePath);
    xml.saveString(name + QStringLiteral("guid"), GUIDToString(pic.FileGUID));
}

bool LoadUniquePicture(MUniquePicture &pic, MXmlArchive &xml, const QString &name)
{
    xml.readString(name, pic.FilePath);
    QString guid;
    if (xml.ReadAttrib(name + QStringLiteral("guid"), guid))
        pic.FileGUID = TextToGUID(guid);
    else
        pic.FileGUID = pic.FilePath.isEmpty() ? QUuid() : QUuid::createUuid();
    if (!pic.FilePath.isEmpty() && !QFileInfo::exists(pic.FilePath) && !xml.LastFilename.isEmpty()) {
        // Pictures moved together with their XML file are found beside it.
        QString fileName = pic.FilePath;
        fileName.replace(u'\\', u'/');
        const QString moved = QFileInfo(xml.LastFilename).dir().filePath(QFileInfo(fileName).fileName());
        if (QFileInfo::exists(moved))
            pic.FilePath = moved;
    }
    return !pic.FileGUID.isNull();
}

void SaveStretchParams(const MStretchParams &sp, MXmlArchive &xml)
{
    xml.writeElemOpen(u"stretchparams");
    SaveUniquePicture(sp.Picturename, xml, QStringLiteral("Picturename"));
    SaveUniquePicture(sp.SourcePicture, xml, QStringLiteral("SourcePicture"));
    SaveUniquePicture(sp.ExportedPicture, xml, QStringLiteral("ExportedPicture"));
    if (!sp.BuildingGUID.isNull())
        xml.saveString(u"BldgGUID", GUIDToString(sp.BuildingGUID));
    if (!sp.GUID.isNull())
        xml.saveString(u"StrtchPrmGUID", GUIDToString(sp.GUID));
    for (int i = 0; i < 10; ++i)
        xml.saveString(pointName(i + 1), MPunktToStr(sp.*kPoints[i]));
    // Their readers default a missing value to something else than 0 or
    // refuse it: always written.
    xml.saveInteger(u"cal_method", sp.CalibrationMethod, MWriteMode::Always);
    xml.saveInteger(u"cal_byvaluemethod", int(sp.CalibrationByValueMethod), MWriteMode::Always);
    xml.saveDouble(u"width", sp.OBreite, MWriteMode::Always);
    xml.saveDouble(u"height", sp.OHoehe, MWriteMode::Always);
    xml.saveDouble(u"length", sp.OLaenge, MWriteMode::Always);
    xml.saveString(u"s_name", sp.KalibName, MWriteMode::Always);
    xml.saveBool(u"active", sp.bActive);
    SaveRichtung(sp.Richtung, xml);
    xml.writeElemClose();
}

bool LoadStretchParams(MStretchParams &sp, MXmlArchive &xml)
{
    bool result = true;
    ResetStretchParams(sp, true);
    const pugi::xml_attribute first = xml.GetCurrNode().first_attribute();
    if (!first)
        return false;
    QString text;
    if (QLatin1String(first.name()) == QLatin1String("name")) {
        if (readText(xml, QStringLiteral("name"), text))
            SetStretchPicturename(sp, text);
        else
            result = false;
    } else {
        LoadUniquePicture(sp.Picturename, xml, QStringLiteral("Picturename"));
    }
    LoadUniquePicture(sp.SourcePicture, xml, QStringLiteral("SourcePicture"));
    LoadUniquePicture(sp.ExportedPicture, xml, QStringLiteral("ExportedPicture"));
    // Written only when not empty: a missing GUID is the empty one.
    if (readText(xml, QStringLiteral("BldgGUID"), text))
        sp.BuildingGUID = TextToGUID(text);
    if (readText(xml, QStringLiteral("StrtchPrmGUID"), text))
        sp.GUID = TextToGUID(text);
    for (int i = 0; i < 10; ++i) {
        if (readText(xml, pointName(i + 1), text))
            sp.*kPoints[i] = StrToMPunkt(text);
        else if (i < 4)
            result = false;
    }
    int number = 0;
    sp.CalibrationMethod = xml.readInteger(u"cal_method", number) ? number : 1;
    sp.CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    if (xml.readInteger(u"cal_byvaluemethod", number) && number >= 0 && number <= 3)
        sp.CalibrationByValueMethod = MCalibrationByValue(number);
    if (xml.readInteger(u"cal_pt_count", number) && number > 0)
        loadOriginalPoints(sp, xml, number);
    for (auto [name, field] : {std::pair {"width", &sp.OBreite}, std::pair {"height", &sp.OHoehe},
             std::pair {"length", &sp.OLaenge}}) {
        if (readText(xml, QLatin1String(name), text))
            *field = twUnitTrafo::StrToDouble(text, CommonStructs::KZahlenTyp::ztNone);
        else
            result = false;
    }
    if (readText(xml, QStringLiteral("s_name"), text))
        sp.KalibName = text;
    else
        result = false;
    if (!xml.readBool(u"active", sp.bActive))
        result = false;
    LoadRichtung(sp.Richtung, xml);
    return result;
}

void SaveRichtung(const mRichtung &r, MXmlArchive &xml)
{
    if (!r.definiert)
        return;
    xml.writeElemOpen(u"spdir");
    xml.saveString(u"spdirdir", r.Richtung);
    xml.saveDouble(u"spdirdir_dbl", r.RichtungDbl);
    xml.saveBool(u"spdirdef", true);
    xml.saveDouble(u"spdirneig", r.Neigung, MWriteMode::Always);
    xml.writeElemClose();
}

bool LoadRichtung(mRichtung &r, MXmlArchive &xml)
{
    r.definiert = false;
    const pugi::xml_node node = xml.GetCurrNode();
    bool found = false;
    for (pugi::xml_node child = node.child("spdir"); child; child = child.next_sibling("spdir")) {
        found = true;
        xml.SetCurrNode(child);
        xml.readString(u"spdirdir", r.Richtung);
        xml.readDouble(u"spdirdir_dbl", r.RichtungDbl);
        bool defined = false;
        r.definiert = xml.readBool(u"spdirdef", defined) && defined;
        xml.readDouble(u"spdirneig", r.Neigung);
    }
    // Back where the caller had it, so that its next reads and its closing
    // of the element work.
    xml.SetCurrNode(node);
    return found;
}
