#include "engine/view/VectorRecords.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MSurfaceTypeTyp;

namespace {

MKvoParams sample()
{
    MKvoParams p;
    p.DrawOrder = 0x01020304;
    p.FFPDirectAccessNr = -2;
    p.GroupNr = 1019;
    p.GroupNr2 = -1;
    p.xAbzug.Typ = MSurfaceTypeTyp::FlAbzug_eineranderenFarbe;
    p.xAbzug.Ref = 0x12345678;
    p.FloodFillingParams.TransparentColor = 0xFF00FF;
    p.FloodFillingParams.transparent = true;
    p.FloodFillingParams.AlphaChannelColorR = 0x11;
    p.FloodFillingParams.AlphaChannelColorG = 0x22;
    p.FloodFillingParams.AlphaChannelColorB = 0x33;
    p.FloodFillingParams.renderwithAlphaChannel = true;
    p.FFPAlphaBitmapOperation = MAlphaBitmapOperation::ColorReplace;
    p.Visible = true;
    p.Used = false;
    p.IsActive = true;
    p.ConstructionCommand = IEVect_vx10Command::vx10_Falzausgleich;
    return p;
}

// sample() written out by hand, field by field.
const QByteArray kSampleBytes("\x04\x03\x02\x01" // DrawOrder
                              "\xFE\xFF\xFF\xFF" // FFPDirectAccessNr
                              "\xFB\x03\x00\x00" // GroupNr
                              "\xFF\xFF\xFF\xFF" // GroupNr2
                              "\x04\x00\x00\x00" // xAbzug.Typ, filler
                              "\x78\x56\x34\x12" // xAbzug.Ref
                              "\xFF\x00\xFF\x00" // TransparentColor
                              "\x01\x11\x22\x33" // transparent, alpha colour
                              "\x01\x00\x00\x00" // renderwithAlphaChannel, filler
                              "\x01\x01\x00\x01" // operation, Visible, Used, IsActive
                              "\x4E", // ConstructionCommand 78
    41);

} // namespace

TEST(KvoParams, StreamFormMatchesTheBytesAndReadsBack)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(KvoParamsSave(sample(), buffer));
    EXPECT_EQ(buffer.data().size(), kKvoParamsStreamSize);
    EXPECT_EQ(buffer.data().toHex(' '), kSampleBytes.toHex(' '));

    buffer.seek(0);
    MKvoParams read;
    ASSERT_TRUE(KvoParamsLoad(read, buffer));
    EXPECT_TRUE(KvoParamsEqual(read, sample()));
    EXPECT_EQ(read.DrawOrder, 0x01020304);
    EXPECT_EQ(read.GroupNr2, -1);
    EXPECT_EQ(read.ConstructionCommand, IEVect_vx10Command::vx10_Falzausgleich);
}

TEST(KvoParams, ReadersIgnoreFillerBytesAndRefuseShortInput)
{
    QByteArray bytes = kSampleBytes;
    for (int filler : {17, 18, 19, 33, 34, 35})
        bytes[filler] = '\x5A';
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MKvoParams read;
    ASSERT_TRUE(KvoParamsLoad(read, buffer));
    EXPECT_TRUE(KvoParamsEqual(read, sample()));

    QByteArray shorter = kSampleBytes.left(40);
    QBuffer shortBuffer(&shorter);
    shortBuffer.open(QIODevice::ReadOnly);
    MKvoParams kept;
    kept.DrawOrder = 99;
    EXPECT_FALSE(KvoParamsLoad(kept, shortBuffer));
    EXPECT_EQ(kept.DrawOrder, 99);
    EXPECT_FALSE(kept.Visible);
}

TEST(KvoParams, EqualityComparesEveryStreamedField)
{
    const std::function<void(MKvoParams &)> changes[] = {
        [](MKvoParams &p) { p.DrawOrder++; },
        [](MKvoParams &p) { p.FFPDirectAccessNr++; },
        [](MKvoParams &p) { p.GroupNr++; },
        [](MKvoParams &p) { p.GroupNr2++; },
        [](MKvoParams &p) { p.xAbzug.Typ = MSurfaceTypeTyp::FlNormal; },
        [](MKvoParams &p) { p.xAbzug.Ref++; },
        [](MKvoParams &p) { p.FloodFillingParams.TransparentColor++; },
        [](MKvoParams &p) { p.FloodFillingParams.transparent = false; },
        [](MKvoParams &p) { p.FloodFillingParams.AlphaChannelColorR++; },
        [](MKvoParams &p) { p.FloodFillingParams.AlphaChannelColorG++; },
        [](MKvoParams &p) { p.FloodFillingParams.AlphaChannelColorB++; },
        [](MKvoParams &p) { p.FloodFillingParams.renderwithAlphaChannel = false; },
        [](MKvoParams &p) { p.FFPAlphaBitmapOperation = MAlphaBitmapOperation::ColorAddition; },
        [](MKvoParams &p) { p.Visible = false; },
        [](MKvoParams &p) { p.Used = true; },
        [](MKvoParams &p) { p.IsActive = false; },
        [](MKvoParams &p) { p.ConstructionCommand = IEVect_vx10Command::vx10_Linie; },
    };
    EXPECT_TRUE(KvoParamsEqual(sample(), sample()));
    int i = 0;
    for (const auto &change : changes) {
        MKvoParams other = sample();
        change(other);
        EXPECT_FALSE(KvoParamsEqual(sample(), other)) << "field " << i;
        ++i;
    }
}

TEST(VectorRecords, SurfaceTypesOfCodes)
{
    const std::pair<int, MSurfaceTypeTyp> cases[] = {
        {-1, MSurfaceTypeTyp::FlUnbekannt},
        {0, MSurfaceTypeTyp::FlNormal},
        {1, MSurfaceTypeTyp::FlAbzug_derselbenFarbe},
        {2, MSurfaceTypeTyp::FlAbzug_global},
        {3, MSurfaceTypeTyp::FlAbzug_eineranderenFarbe},
        {4, MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe},
        {5, MSurfaceTypeTyp::FlAbzug_global},
        {6, MSurfaceTypeTyp::FlUnbekannt},
    };
    for (const auto &[code, type] : cases)
        EXPECT_EQ(SurfaceTypeOfCode(code), type) << code;
}

TEST(VectorRecords, VisibilityCommands)
{
    for (int i = 0; i < 79; ++i) {
        const auto cmd = IEVect_vx10Command(i);
        IEVect_vx10Command expected = cmd;
        if (i == 43)
            expected = IEVect_vx10Command::vx10_Polygon;
        else if (i >= 45 && i <= 48)
            expected = IEVect_vx10Command::vx10_Kalibrierung;
        EXPECT_EQ(VisibilityCommandOf(cmd), expected) << i;
    }
}

TEST(VectorRecords, InitialisersTouchOnlyTheirFields)
{
    MDrawDestParams d;
    d.IsUsed = true;
    d.XFactor = 2.5;
    d.AntiAlias = true;
    InitDrawDestParams(d);
    EXPECT_FALSE(d.IsUsed);
    EXPECT_TRUE(d.withFilling);
    EXPECT_TRUE(d.WithSelection);
    EXPECT_EQ(d.XFactor, 2.5);
    EXPECT_TRUE(d.AntiAlias);
    const TDRect r = DRectOfRect(d.PrintRect);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 1);
    EXPECT_EQ(r.Bottom, 1);

    IEVEctFloodFillingParams f;
    f.AlphaChannelColorG = 7;
    f.renderwithAlphaChannel = true;
    InitFloodFillingParams(f);
    EXPECT_EQ(f.TransparentColor, 0xFF00FF);
    EXPECT_TRUE(f.transparent);
    EXPECT_EQ(f.AlphaChannelColorG, 0);
    EXPECT_FALSE(f.renderwithAlphaChannel);

    const TDRect e = DRect(1.5, 2, -3, 4);
    EXPECT_EQ(e.Left, 1.5);
    EXPECT_EQ(e.Right, -3);
}

TEST(VectorRecords, DragInformationLookups)
{
    DragInformationList list;
    EXPECT_EQ(list.IndexOf(5, TIEVObjectKind::iekLINE), -1);
    const QUuid layer = QUuid::createUuid();
    list.append({TIEVObjectKind::iekLINE, 5, QUuid()});
    list.append({TIEVObjectKind::iekTEXT, 5, QUuid()});
    list.append({TIEVObjectKind::iekLAYERBITMAP, -1, layer});
    EXPECT_EQ(list.IndexOf(5, TIEVObjectKind::iekTEXT), 1);
    EXPECT_EQ(list.IndexOf(5, TIEVObjectKind::iekLINE), 0);
    EXPECT_EQ(list.IndexOf(5, TIEVObjectKind::iekBOX), -1);
    EXPECT_EQ(list.IndexOf(layer, TIEVObjectKind::iekLAYERBITMAP), 2);
    EXPECT_EQ(list.IndexOf(layer, TIEVObjectKind::iekBITMAP), -1);
    EXPECT_EQ(list.IndexOf(QUuid(), TIEVObjectKind::iekTEXT), 1);
}

TEST(VectorRecords, LayerEnumerationsKeepTheirNumbers)
{
    EXPECT_EQ(int(TIEVObjectKind::iekFILLINGS), 13);
    EXPECT_EQ(int(TIEVObjectKind::iekLAYERBITMAP), 16);
    EXPECT_EQ(int(TIEPixelFormat::ie32RGB), 10);
    EXPECT_EQ(int(TIEUnits::ieuNANOMETERS), 7);
    EXPECT_EQ(int(TIEFontQuality::iefqProof), 6);
    EXPECT_EQ(int(TIEVStyleItem::ievBoundingline), 7);
    static_assert(sizeof(TIEVObjectKindSet) == 4);
    static_assert(sizeof(TIEVStyle) == 1);
    static_assert(sizeof(MPunkt) == 24);
}
