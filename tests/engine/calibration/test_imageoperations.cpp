#include "engine/calibration/ImageOperations.h"

#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Op = MOperation;

std::vector<Op> codes(const twImageOperations &list)
{
    std::vector<Op> result;
    for (const auto &e : list.Operationen())
        result.push_back(e.code);
    return result;
}

QImage grey(int value)
{
    QImage img(8, 6, QImage::Format_BGR888);
    img.fill(QColor(value, value, value));
    return img;
}

} // namespace

TEST(ImageOperations, RunningValuesStopAtTheirEnds)
{
    twImageOperations list;
    TImageEnVect view;
    view.setPicture(grey(0));
    for (int i = 1; i <= 49; ++i)
        list.BearbeiteBild(Op::opBrighter, nullptr, std::nullopt);
    EXPECT_EQ(list.Helligkeit, 245);
    // The 50th changes neither the value nor the picture.
    const QImage before = view.picture();
    list.BearbeiteBild(Op::opBrighter, &view, std::nullopt);
    EXPECT_EQ(list.Helligkeit, 245);
    EXPECT_EQ(view.picture(), before);
    EXPECT_EQ(list.Operationen().size(), 50u);

    twImageOperations contrast;
    for (int i = 0; i < 30; ++i)
        contrast.BearbeiteBild(Op::opLessContrast, nullptr, std::nullopt);
    EXPECT_EQ(contrast.Kontrast, -100);
    // Without a view nothing else happens, not even a bump map.
    contrast.BearbeiteBild(Op::opBumbMap, nullptr, std::nullopt);
    EXPECT_EQ(contrast.Operationen().back().code, Op::opBumbMap);
}

TEST(ImageOperations, SetValuesCollapseAndDoNotAccumulateOnTheView)
{
    struct Case
    {
        std::vector<std::pair<Op, int>> steps;
        std::vector<Op> recorded;
        int lastValue;
    };
    const Case cases[] = {
        {{{Op::opSetBrightness, 10}, {Op::opSetBrightness, 30}}, {Op::opSetBrightness}, 30},
        {{{Op::opSetBrightness, 10}, {Op::opToGray, 0}, {Op::opSetBrightness, 30}},
            {Op::opSetBrightness, Op::opToGray, Op::opSetBrightness}, 30},
        {{{Op::opSetContrast, 5}, {Op::opSetBrightness, 7}}, {Op::opSetContrast, Op::opSetBrightness}, 7},
    };
    for (const Case &c : cases) {
        twImageOperations list;
        for (const auto &[op, v] : c.steps)
            list.BearbeiteBild(op, nullptr, op == Op::opToGray ? std::nullopt : std::optional<int>(v));
        EXPECT_EQ(codes(list), c.recorded);
        EXPECT_EQ(list.Operationen().back().value, c.lastValue);
    }
    // On a view the second value replaces the first instead of adding to it.
    twImageOperations list;
    TImageEnVect view;
    view.setPicture(grey(100));
    list.BearbeiteBild(Op::opSetBrightness, &view, 10);
    list.BearbeiteBild(Op::opSetBrightness, &view, 30);
    EXPECT_EQ(view.picture().pixelColor(2, 2), QColor(130, 130, 130));
    // A set operation without a value changes nothing.
    list.BearbeiteBild(Op::opSetContrast, &view, std::nullopt);
    EXPECT_EQ(view.picture().pixelColor(2, 2), QColor(130, 130, 130));
}

TEST(ImageOperations, ComparisonValuesAndTheRotatedFlag)
{
    MPictureOperationFlags flags;
    auto make = [&](std::vector<std::pair<Op, std::optional<int>>> ops) {
        twImageOperations::Links links;
        links.flags = &flags;
        twImageOperations list(links);
        for (const auto &[op, v] : ops)
            list.BearbeiteBild(op, nullptr, v);
        return list;
    };
    struct Case
    {
        std::vector<std::pair<Op, std::optional<int>>> a, b;
        bool equal, rotated;
    };
    const Case cases[] = {
        {{{Op::opSetContrast, 20}}, {{Op::opSetContrast, 20}}, true, false},
        {{{Op::opSetContrast, 20}}, {{Op::opSetContrast, 25}}, false, false},
        {{{Op::opRotLeft, {}}, {Op::opRotRight, {}}}, {{Op::opRotLeft, {}}, {Op::opRotRight, {}}}, true,
            false},
        {{{Op::opRotRight, {}}}, {{Op::opRotRight, {}}}, true, true},
        {{{Op::opRotRight, {}}}, {{Op::opRotLeft, {}}}, false, false},
        {{{Op::opFlipX, {}}}, {{Op::opFlipX, {}}, {Op::opFlipY, {}}}, false, false},
    };
    for (const Case &c : cases) {
        twImageOperations a = make(c.a);
        const twImageOperations b = make(c.b);
        flags.Pictureoperation_Picturerotated = !c.rotated;
        EXPECT_EQ(a.IsEqualTo(b), c.equal);
        EXPECT_EQ(a.IsChanged, !c.equal);
        EXPECT_EQ(flags.Pictureoperation_Picturerotated, c.rotated);
    }
}

TEST(ImageOperations, AnOriginalCancelsItselfAndWhatCameBefore)
{
    std::vector<std::pair<Op, bool>> calls; // (operation, inverse)
    int uncalc = 0, reapply = 0;
    twImageOperations project;
    project.links().projectList = &project;
    project.links().doPictureOperation = [&](Op op, bool, bool) { calls.push_back({op, false}); };
    project.links().doPictureInversOperation = [&](Op op, bool, bool) { calls.push_back({op, true}); };
    project.links().uncalcStretchWithoutFlipping = [&] { ++uncalc; };
    project.links().reapplyStretch = [&] { ++reapply; };
    for (Op op : {Op::opRotLeft, Op::opOriginal, Op::opFlipX})
        project.BearbeiteBild(op, nullptr, std::nullopt);
    project.Apply(nullptr, true, true);
    EXPECT_EQ(codes(project), std::vector<Op> {Op::opFlipX});
    const std::vector<std::pair<Op, bool>> expected {{Op::opRotLeft, false}, {Op::opOriginal, false},
        {Op::opFlipX, false}, {Op::opOriginal, true}, {Op::opRotLeft, true}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(uncalc, 1);
    EXPECT_EQ(reapply, 1);

    // Only brightness: no stretch is taken off.
    twImageOperations plain;
    plain.links().uncalcStretchWithoutFlipping = [&] { ++uncalc; };
    plain.BearbeiteBild(Op::opDarker, nullptr, std::nullopt);
    plain.Apply(nullptr, true, true);
    EXPECT_EQ(uncalc, 1);
}

TEST(ImageOperations, LoadsTheListFromAnywhereInTheDocument)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><project><view><image_operations>"
            "<operation name=\"rotate_left\"/><operation name=\"set_brightness\" data=\"40\"/>"
            "<operation name=\"set_brightness\" data=\"55\"/><operation name=\"no_such_thing\"/>"
            "<operation name=\"invert\"/></image_operations></view></project>");
    f.close();
    bool ok = false;
    stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(file, ok);
    ASSERT_TRUE(ok);
    twImageOperations list;
    list.LCurrentImageFile = QStringLiteral("/pictures/a.jpg");
    list.BearbeiteBild(Op::opFlipY, nullptr, std::nullopt);
    list.Load(xml);
    EXPECT_EQ(
        codes(list), (std::vector<Op> {Op::opRotLeft, Op::opSetBrightness, Op::opOriginal, Op::opInvert}));
    EXPECT_EQ(list.Operationen()[1].value, 55);
    EXPECT_EQ(list.LCurrentImageFile, QStringLiteral("/pictures/a.jpg"));
    for (int code = 1; code <= 15; ++code)
        EXPECT_EQ(ImageOperationOf(ImageOperationName(Op(code))), Op(code));
}
