// The touch keyboard: its two layouts, the switches that take keys out of
// the number pad, and keys typed into the focused field of its window.

#include "app/input/TouchKeyboard.h"

#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

int indexOfCaption(const twTouchKeyboard &keyboard, const QString &caption)
{
    for (int i = 0; i < keyboard.keys().size(); ++i)
        if (keyboard.keys()[i].caption == caption)
            return i;
    return -1;
}

void tap(twTouchKeyboard &keyboard, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, keyboard.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&keyboard, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, keyboard.mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&keyboard, &release);
}

struct KeyboardForm
{
    KeyboardForm(const QString &layout)
    {
        auto *box = new QVBoxLayout(&form);
        edit = new QLineEdit(&form);
        keyboard = new twTouchKeyboard(&form);
        keyboard->SetLayout(layout);
        box->addWidget(edit);
        box->addWidget(keyboard, 1);
        form.resize(layout == QLatin1String("NumPad") ? 260 : 700, 300);
        form.show();
        QApplication::processEvents();
        edit->setFocus();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    QWidget form;
    QLineEdit *edit = nullptr;
    twTouchKeyboard *keyboard = nullptr;
};

} // namespace

TEST(TouchKeyboardLayout, NumPadKeyOrderAndTheSwitchRule)
{
    const auto keys = MTouchKeyboardLayout::keys(QStringLiteral("NumPad"));
    ASSERT_EQ(keys.size(), 17);
    EXPECT_EQ(keys[1].text, QStringLiteral("/"));
    EXPECT_EQ(keys[2].text, QStringLiteral("*"));
    EXPECT_EQ(keys[15].text, QStringLiteral("0"));
    const QString nump = QStringLiteral("NumPad"), standard = QStringLiteral("Standard");
    EXPECT_TRUE(MTouchKeyboardLayout::isSwitchedOff(nump, 1, false, true));
    EXPECT_TRUE(MTouchKeyboardLayout::isSwitchedOff(nump, 2, false, true));
    EXPECT_FALSE(MTouchKeyboardLayout::isSwitchedOff(nump, 2, true, true));
    EXPECT_TRUE(MTouchKeyboardLayout::isSwitchedOff(nump, 16, true, false));
    EXPECT_FALSE(MTouchKeyboardLayout::isSwitchedOff(nump, 16, true, true));
    EXPECT_FALSE(MTouchKeyboardLayout::isSwitchedOff(nump, 3, false, false));
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(MTouchKeyboardLayout::isSwitchedOff(standard, i, false, false));
    EXPECT_EQ(MTouchKeyboardLayout::keys(QStringLiteral("Azerty")).size(),
        MTouchKeyboardLayout::keys(standard).size());
}

TEST(TouchKeyboard, SwitchedOffDecimalKeyLooksDisabledAndTakesNoTouch)
{
    KeyboardForm f(QStringLiteral("NumPad"));
    f.keyboard->SetMulDivEnabled(true);
    f.keyboard->SetCommaEnabled(false);
    f.keyboard->grab();
    const QRect seven = f.keyboard->keyBounds(4);
    const QRect decimal = f.keyboard->keyBounds(16);
    EXPECT_LT(decimal.right(), 0) << "moved out of reach";
    EXPECT_TRUE(SaveTestShot(f.form, QStringLiteral("touch_keyboard_numpad")));
    f.keyboard->grab();
    EXPECT_EQ(f.keyboard->keyBounds(16), decimal) << "repeated paints leave it that way";
    // Its old place: between the 0 key and the right edge, under the 3.
    const QPoint oldPlace(f.keyboard->keyBounds(13).center().x(), f.keyboard->keyBounds(15).center().y());
    tap(*f.keyboard, oldPlace);
    tap(*f.keyboard, seven.center());
    EXPECT_EQ(f.edit->text(), QStringLiteral("7"));
    EXPECT_GE(f.keyboard->keyBounds(1).left(), 0) << "divide stays with mulDiv on";

    // Switched on again, the key returns to its place.
    f.keyboard->SetCommaEnabled(true);
    f.keyboard->grab();
    EXPECT_GE(f.keyboard->keyBounds(16).left(), 0);
    tap(*f.keyboard, f.keyboard->keyBounds(16).center());
    EXPECT_EQ(f.edit->text(), QStringLiteral("7") + QLocale().decimalPoint());
}

TEST(TouchKeyboard, DivideAndMultiplyAreOffUnlessEnabled)
{
    KeyboardForm f(QStringLiteral("NumPad"));
    f.keyboard->grab();
    EXPECT_LT(f.keyboard->keyBounds(1).right(), 0);
    EXPECT_LT(f.keyboard->keyBounds(2).right(), 0);
    EXPECT_GE(f.keyboard->keyBounds(3).left(), 0);
}

TEST(TouchKeyboard, StandardLayoutTypesAndShiftsAndIgnoresTheSwitches)
{
    KeyboardForm f(QStringLiteral("Standard"));
    f.keyboard->SetMulDivEnabled(false);
    f.keyboard->SetCommaEnabled(false);
    f.keyboard->grab();
    for (int i = 0; i < f.keyboard->keys().size(); ++i)
        EXPECT_GE(f.keyboard->keyBounds(i).left(), 0) << i;
    const int shift = indexOfCaption(*f.keyboard, QStringLiteral("\u21E7"));
    ASSERT_GE(shift, 0);
    f.keyboard->touchKey(shift);
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral("w")));
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral("a")));
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral("ü")));
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral(" ")));
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral("1")));
    EXPECT_EQ(f.edit->text(), QStringLiteral("Waü 1"));
    f.keyboard->touchKey(indexOfCaption(*f.keyboard, QStringLiteral("\u232B")));
    EXPECT_EQ(f.edit->text(), QStringLiteral("Waü "));
    EXPECT_TRUE(SaveTestShot(f.form, QStringLiteral("touch_keyboard_standard")));
}

TEST(TouchKeyboard, KeysNeverLeaveTheirWindow)
{
    KeyboardForm f(QStringLiteral("NumPad"));
    QWidget other;
    auto *foreign = new QLineEdit(&other);
    other.show();
    foreign->setFocus();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    f.keyboard->touchKey(4);
    EXPECT_TRUE(foreign->text().isEmpty());
}
