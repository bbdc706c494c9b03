// The calibration's value dialogs: the range of accepted lengths, the
// user's unit, the calibration list and "Messen", the keys, the touch pad,
// the coupled width and height boxes and the check of the stored values.

#include "engine/calibration/CalibrationInputForm.h"

#include "../model/helpers/ProjectFixture.h"
#include "engine/calibration/CalibrationInputFormXY.h"
#include "engine/calibration/CalibrationNumPad.h"
#include "engine/files/Settings.h"
#include "engine/model/UnitTrafo.h"
#include "helpers/DialogPrompt.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include "helpers/KeyClicks.h"

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using T = MCalibrationMeasureType;
using A = vxCalibrationAction;

namespace {

QString shown(double cm)
{
    return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false);
}

class CalibrationInputFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        project->doCreateEmptyProject();
    }
    void TearDown() override { FreeSettings(); }

    // Types text into the value box and presses Enter; the dialog's result.
    int typeAndEnter(TCalibrationInputForm &form, const QString &text, T type = T::cmWidth)
    {
        prompt->onDialog = [&](QDialog &) {
            keys::type(form.MeasureE, text);
            keys::click(form.MeasureE, Qt::Key_Return);
        };
        return form.Execute(type, 0, QString());
    }

    containertest::ScopedProject project;
    DialogPromptGuard prompt;
};

} // namespace

TEST_F(CalibrationInputFormTest, AcceptsLengthsFromAMillimetreToAKilometre)
{
    const struct
    {
        const char *typed;
        int result;
        double stored;
    } cases[] = {
        {"0.05", -1, 0},
        {"0.1", 0, 0.1},
        {"100000", 0, 100000},
        {"100000.01", -1, 100000},
        {"0,5", 0, 0.5}, // the comma becomes the decimal separator
        {"abc", -1, 0.5}, // letters are refused, leaving an empty box
    };
    TCalibrationInputForm form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typeAndEnter(form, QLatin1String(c.typed)), c.result);
        if (c.result == 0 || c.stored != 0) {
            EXPECT_DOUBLE_EQ(form.dWidth, c.stored);
        }
    }
    EXPECT_EQ(form.dHeight, 0) << "a width question leaves the height alone";
    EXPECT_EQ(form.cmType, T::cmWidth);
}

TEST_F(CalibrationInputFormTest, ValueInMetresIsStoredInCentimetres)
{
    GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
    TCalibrationInputForm form;
    EXPECT_EQ(typeAndEnter(form, QStringLiteral("2.5"), T::cmHeight), 0);
    EXPECT_DOUBLE_EQ(form.dHeight, 250);
    EXPECT_EQ(form.dWidth, 0);
    EXPECT_EQ(form.UnitLabel->text(), twUnitTrafo::CurrUnitStr());
    EXPECT_EQ(form.UnitLabel->text(), QStringLiteral("m"));
}

TEST_F(CalibrationInputFormTest, TouchPadTypesIntoTheValueBoxAndEnterAccepts)
{
    TCalibrationInputForm form;
    prompt->onDialog = [&](QDialog &) {
        form.MeasureE->setFocus();
        form.MeasureE->clear();
        for (const char *key : {"3", "7", ".", "5", "\u2190", "2"})
            form.TouchKeyboard1->key(QString::fromUtf8(key))->click();
        EXPECT_EQ(form.MeasureE->text(), QStringLiteral("37.2"));
        form.TouchKeyboard1->key(QStringLiteral("Enter"))->click();
    };
    EXPECT_EQ(form.Execute(T::cmWidth, 0, QString()), 0);
    EXPECT_DOUBLE_EQ(form.dWidth, 37.2);
}

TEST_F(CalibrationInputFormTest, CancelCloseBoxAndSuggestion)
{
    TCalibrationInputForm form;
    prompt->onDialog = [&](QDialog &dialog) {
        EXPECT_EQ(form.MeasureE->text(), shown(123));
        EXPECT_EQ(form.MeasureLabel->text(), QStringLiteral("senkrechtes Bezugsmaß eingeben"));
        dialog.close();
    };
    EXPECT_EQ(form.Execute(T::cmHeight, 123, QStringLiteral("senkrechtes Bezugsmaß eingeben")), -1);
    EXPECT_EQ(form.dHeight, 0);

    prompt->onDialog = [&](QDialog &) { keys::click(form.MeasureE, Qt::Key_Escape); };
    EXPECT_EQ(form.Execute(T::cmHeight, 123, QString()), -1);
    prompt->onDialog = [&](QDialog &) { form.Button1->click(); };
    EXPECT_EQ(form.Execute(T::cmHeight, 123, QString()), -1);
    prompt->onDialog = [&](QDialog &) { form.OkBtn->click(); };
    EXPECT_EQ(form.Execute(T::cmHeight, 123, QString()), 0) << "the suggestion is accepted as it stands";
    EXPECT_DOUBLE_EQ(form.dHeight, 123);
}

TEST_F(CalibrationInputFormTest, CalibrationListAndMeasureNeedASecondRoom)
{
    TCalibrationInputForm form;
    prompt->onDialog = [&](QDialog &) {
        EXPECT_FALSE(form.CalibrationCB->isEnabled());
        EXPECT_FALSE(form.MeasureBtn->isEnabled());
    };
    form.Execute(T::cmWidth, 0, QString());
    EXPECT_EQ(form.StretchIndex(), -1);

    project->AddRoom();
    twZoomObject *zoom = project->ZoomObj();
    zoom->AddStretchview(); // views 0 and 1, the new one current
    prompt->onDialog = [&](QDialog &) {
        EXPECT_TRUE(form.CalibrationCB->isEnabled());
        EXPECT_TRUE(form.MeasureBtn->isEnabled());
        EXPECT_EQ(form.CalibrationCB->count(), 1);
        form.MeasureBtn->click();
    };
    EXPECT_EQ(form.Execute(T::cmWidth, 0, QString()), 1);
    EXPECT_EQ(form.StretchIndex(), 0);
}

TEST(CalibrationInputValues, StoredValuesAreCheckedAgainstTheStep)
{
    const struct
    {
        A step;
        T type;
        double width, height;
        bool valid;
    } cases[] = {
        {A::calActAddScaleLine, T::cmWidth, 500, 0, true},
        {A::calActAddScaleLine, T::cmHeight, 0, 500, false},
        {A::calActAddScaleLine, T::cmWidth, -500, 0, true}, // by absolute value
        {A::calActAddOnlyOneLine, T::cmWidth, 500, 0, true},
        {A::calActAddOnlyOneLine, T::cmHeight, 0, 500, true},
        {A::calActAddOnlyOneLine, T::cmHeight, 500, 0, false},
        {A::calActAddOnlyOneLine, T::cmNone, 500, 500, false},
        {A::calActAddLine1, T::cmNone, 0.1, 0, true},
        {A::calActAddLine1, T::cmWidth, 0.09, 0, false},
        {A::calActAddLine2, T::cmHeight, 400, 0, false}, // height not yet accepted
        {A::calActAddLine2, T::cmHeight, 400, 300, true},
        {A::calActAddLine2, T::cmHeight, 400, 100000.5, false},
        {A::calActAddRectangle, T::cmWidth, 400, 300, false},
        {A::calActNone, T::cmWidth, 400, 300, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.step) << " " << int(c.type) << " " << c.width << " " << c.height);
        EXPECT_EQ(TCalibrationInputFormBase::AreCalibrationValuesValid(c.step, c.type, c.width, c.height), c.valid);
    }
}

TEST_F(CalibrationInputFormTest, WidthAndHeightFollowTheGrid)
{
    twvxCalibrationClass *calibration = project->Calibration();
    ASSERT_TRUE(calibration->Grid().Add(
        {MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(500, 300), MPunktXY(100, 300)},
        MCalibrationMethod::CalibrationMethodByScale));
    EXPECT_DOUBLE_EQ(TCalibrationInputFormXY::GridRatio(), 0.5);

    TCalibrationInputFormXY form;
    prompt->onDialog = [&](QDialog &) {
        form.MeasureCBX->lineEdit()->selectAll();
        keys::type(form.MeasureCBX->lineEdit(), QStringLiteral("300"));
        EXPECT_EQ(form.MeasureCBY->currentText(), shown(150));
        form.MeasureCBY->lineEdit()->selectAll();
        keys::type(form.MeasureCBY->lineEdit(), QStringLiteral("400"));
        EXPECT_EQ(form.MeasureCBX->currentText(), shown(800));
        keys::click(form.MeasureCBX->lineEdit(), Qt::Key_Return);
    };
    EXPECT_EQ(form.Execute(T::cmWidth, 0), 0);
    EXPECT_DOUBLE_EQ(form.dWidth, 800);
    EXPECT_FALSE(form.MeasureBtn->isVisible());
}

TEST_F(CalibrationInputFormTest, PicturesOfBothDialogs)
{
    TCalibrationInputForm form;
    prompt->onDialog = [&](QDialog &dialog) { EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("calibration_input"))); };
    form.Execute(T::cmWidth, 250, QStringLiteral("waagerechtes Bezugsmaß eingeben"));
    EXPECT_EQ(form.size(), QSize(274, 324));

    TCalibrationInputFormXY xy;
    prompt->onDialog = [&](QDialog &dialog) { EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("calibration_input_xy"))); };
    xy.Execute(T::cmWidth, 250);
    EXPECT_EQ(xy.size(), QSize(272, 371));
}
