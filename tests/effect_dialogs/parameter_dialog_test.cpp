// The controls of the parameter dialog's panels, and the echo dialog.

#include "effect_dialogs/dialog_test.h"
#include "platform/fonts.h"

#include <QCheckBox>

namespace {

using namespace support;
using effect_dialogs::Swatch;

using Panels = DialogTest;
using Echo = DialogTest;

TEST_F(Panels, ReadoutsFollowTheirSlidersAndReturnToTheDefaultAtEachOpening)
{
    const struct {
        const char *item, *slider, *readout, *atOpening;
        int number;
        const char* moved;
    } cases[] = {
        {"mnuCol(0)", "HScroll1(1)", "Label1(1)", "000%", -5, "-005%"},
        {"mnuCol(7)", "HScroll1(4)", "Label1(4)", "001%", 50, "050%"},
        {"mnuEff(2)", "HScroll4(6)", "Label1(11)", "20", 248, "248"},
        {"mnuEff(18)", "HScroll7(5)", "Label15(5)", "020", 1, "001"},
        {"mnuMix(6)", "HScroll9(15)", "Label17(15)", "0.5", 10, "1.0"},
        {"mnuDef(8)", "HScroll12(3)", "Label22(3)", "01.0", 250, "25.0"},
    };
    for (const auto& row : cases) {
        for (int opening = 0; opening < 2; ++opening) {
            work(row.item, "FColorEn", [&](QWidget& dialog) {
                EXPECT_EQ(texts(dialog, {row.readout}), row.atOpening);
                slider(dialog, row.slider).setNumber(row.number);
                EXPECT_EQ(texts(dialog, {row.readout}), row.moved);
            });
        }
    }
}

TEST_F(Panels, RightDownAndPageDownMoveTowardsTheEndOfTheBarThatHoldsItsMaximum)
{
    const struct {
        const char *item, *dialog, *slider;
        Qt::Key key;
        int step;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    } cases[] = {
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Right, 1},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Down, 1},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_PageDown, 10},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Left, -1},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Up, -1},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_PageUp, -10},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_End, 100},
        {"mnuMix(8)", "FPicture", "HScroll1(0)", Qt::Key_Right, 1},
        // The echo's bars stand upright with their largest number at the top.
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Down, -1},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Right, -1},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_PageDown, -1},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Up, 1},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Home, 100},
        // Shift and Ctrl change nothing about the way.
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Right, 1, Qt::ShiftModifier},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Left, -1, Qt::ControlModifier},
        {"mnuCol(0)", "FColorEn", "HScroll1(0)", Qt::Key_Down, 1, Qt::ShiftModifier | Qt::ControlModifier},
        {"mnuMix(8)", "FPicture", "HScroll1(0)", Qt::Key_Up, -1, Qt::ShiftModifier},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Right, -1, Qt::ShiftModifier},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Up, 1, Qt::ControlModifier},
        {"mnuDef(0)", "FEcho", "VScroll3", Qt::Key_Left, 1, Qt::ShiftModifier},
    };
    for (const auto& row : cases) {
        work(row.item, row.dialog, [&](QWidget& dialog) {
            EXPECT_EQ(keyStep(dialog, row.slider, row.key, row.modifiers), row.step)
                << row.dialog << ' ' << row.slider << " key "
                << QKeySequence(row.modifiers | row.key).toString().toStdString();
            slider(dialog, row.slider).reset();
        });
    }
}

TEST_F(Panels, EnterPreviewsAgainAndAgainAndTheCloseBoxCancels)
{
    work("mnuMix(0)", "FColorEn", [&](QWidget& dialog) {
        QStringList whileRunning;
        QObject::connect(&state, &effects::EditState::pictureChanged, &dialog, [&] {
            if (dialog.isVisible() && !find(dialog, "Command1").isEnabled())
                whileRunning << texts(dialog, {"Command1"});
        });
        for (int press = 0; press < 2; ++press)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(whileRunning, QStringList({"Wait...", "Wait..."}));
        EXPECT_EQ(texts(dialog, {"Command1"}), "Show me");
        EXPECT_NE(state.picture(), original);
        state.disconnect(&dialog);
        dialog.close();
    });
    EXPECT_EQ(state.picture(), original);
    EXPECT_EQ(state.UndoDepth(), 0);
}

TEST_F(Panels, ColoursAreChosenSwappedAndKeptForEachLanguage)
{
    const auto stripEnds = [](QWidget& dialog) {
        const QImage strip = find(dialog, "Grad1(6)").grab().toImage();
        return std::pair(strip.pixel(1, 5), strip.pixel(strip.width() - 2, 5));
    };
    work("mnuMix(1)", "FColorEn", [&](QWidget& dialog) {
        user.choosesColour(QColor(0, 0, 219)).cancels();
        click(dialog, "ColLabel1(6)");
        click(dialog, "SColor(6)");
        EXPECT_EQ(stripEnds(dialog), std::pair(qRgb(0, 0, 219), qRgb(252, 252, 3)));
        click(dialog, "Command4(6)");
        click(dialog, "Check3(0)");
    });
    work("mnuMix(1)", "FColorEn", [&](QWidget& dialog) {
        EXPECT_EQ(stripEnds(dialog), std::pair(qRgb(255, 255, 0), qRgb(3, 3, 216)));
        EXPECT_FALSE(find<QCheckBox>(dialog, "Check3(0)").isChecked());
        slider(dialog, "HScroll9(10)").setNumber(10);
        click(dialog, "Command1");
        EXPECT_GT(qRed(state.picture().pixel(1, 1)), 240);
    });
    speak(shell::Language::lgc);
    work("mnuMix(1)", "FColor",
         [](QWidget& dialog) { EXPECT_EQ(find<Swatch>(dialog, "Ficolor(6)").colour(), qRgb(0, 128, 0)); });
}

TEST_F(Panels, SelectionFollowsItsSlidersAndStaysAfterCancel)
{
    state.setPicture(QImage(20'000, 120, QImage::Format_RGB32));
    state.UpdateSelection({10, 20, 30, 40});
    expectDialog("FColorEn", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "颜色");
        EXPECT_EQ(texts(dialog, {"Label50(0)", "Label50(1)", "Label50(2)", "Label50(3)"}), "010 020 030 040");
        EXPECT_FALSE(find(dialog, "Command1").isEnabled() || find(dialog, "Command2").isEnabled());
        EXPECT_EQ(state.selection(), QRect(10, 20, 30, 40));

        slider(dialog, "HScroll13(0)").setNumber(40'000);
        slider(dialog, "HScroll13(2)").setNumber(32);
        EXPECT_EQ(state.selection(), QRect(40'000, 20, 32, 40));
        EXPECT_EQ(cutOffCaptions(dialog), QStringList());
        click(dialog, "Command5");
    });
    dialogs.adjustSelection(state);
    EXPECT_EQ(state.selection(), QRect(9984, 40, 32, 40));
}

TEST_F(Echo, KeepsItsValuesUntilDefaultAndRisesTowardsTheTop)
{
    const QStringList readouts{"Label2", "Label3", "Label4", "Label5"};
    work("mnuDef(0)", "FEcho", [&](QWidget& dialog) {
        // The offsets stand where the form has them, so their readouts keep its caption.
        EXPECT_EQ(texts(dialog, readouts), "05 10% 00 00");
        QWidget& copies = find(dialog, "VScroll1");
        QTest::mouseClick(&copies, Qt::LeftButton, {}, {copies.width() / 2, 3});
        slider(dialog, "VScroll3").setNumber(-7);
    });
    speak(shell::Language::lgc);
    work("mnuDef(0)", "FEcho", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "层层递进");
        EXPECT_EQ(texts(dialog, readouts), "06 10% -007 00");
        click(dialog, "Command5");
        EXPECT_EQ(texts(dialog, readouts), "05 10% 000 00");
        slider(dialog, "VScroll4").setNumber(100);
        EXPECT_EQ(texts(dialog, readouts), "05 10% 000 100");
    });
}

TEST_F(Echo, CaptionsButtonsAndTheCheckBoxAreInTheChineseSystemFont)
{
    speak(shell::Language::lgc);
    const QFont songTi = platform::songTi();
    work("mnuDef(0)", "FEcho", [&](QWidget& dialog) {
        for (const char* name :
             {"Lab5", "Lab3", "Lab6", "Lab7", "Check1", "Command1", "Command2", "Command5"}) {
            const QFont font = find(dialog, name).font();
            EXPECT_EQ(font.family(), songTi.family()) << name;
            EXPECT_EQ(font.pointSizeF(), songTi.pointSizeF()) << name;
        }
        EXPECT_EQ(cutOffCaptions(dialog), QStringList());
    });
}

} // namespace
