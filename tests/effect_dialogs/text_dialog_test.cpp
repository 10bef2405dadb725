// The text dialog: its live preview, what it prints and what it remembers.

#include "effect_dialogs/dialog_test.h"
#include "effect_dialogs/text_preview.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>

#include <cmath>

namespace {

using namespace support;

class AddText : public DialogTest {
protected:
    AddText()
    {
        pictureBox.setPalette(QColor(original.pixel(0, 0)));
        pictureBox.resize(original.size());
    }

    void write(const Steps& steps)
    {
        expectDialog("FText", steps);
        dialogs.addText(state, preview);
    }

    QWidget pictureBox;
    effect_dialogs::TextPreview preview{&pictureBox};
};

TEST_F(AddText, ApplyPrintsExactlyWhatThePreviewShowed)
{
    const struct {
        const char* text;
        int points;
        QStringList clicks;
    } cases[] = {
        {"Sea & <b>sky</b>", 14, {"Toolbar2(1)"}},
        {"你好，世界", 30, {"Check1", "keyBold", "Toolbar2(9)"}},
        {"Wide fjord", 90, {"keyItalic", "keyUnderline", "Toolbar2(5)"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        QImage shown;
        write([&](QWidget& dialog) {
            find<QLineEdit>(dialog, "Text1").setText(row.text);
            slider(dialog, "HScroll1").setNumber(row.points);
            for (const QString& button : row.clicks)
                click(dialog, button);
            shown = pictureBox.grab().toImage();
            EXPECT_EQ(state.picture(), original);
            click(dialog, "Command2");
        });
        EXPECT_NE(state.picture(), original);
        EXPECT_EQ(state.picture(), shown);
        EXPECT_EQ(pictureBox.grab().toImage(), original);
        ASSERT_EQ(state.UndoDepth(), 1);
        state.UndoLastEffect();
    }
}

TEST_F(AddText, ASlantedFirstLetterKeepsItsTail)
{
    QRect line;
    write([&](QWidget& dialog) {
        find<QLineEdit>(dialog, "Text1").setText("jump");
        slider(dialog, "HScroll1").setNumber(72);
        click(dialog, "keyItalic");
        click(dialog, "Toolbar2(5)");
        line = preview.text().line();
        click(dialog, "Command2");
    });
    const QRect beforeTheLine(0, 0, line.left(), original.height());
    EXPECT_NE(state.picture().copy(beforeTheLine), original.copy(beforeTheLine));
}

TEST_F(AddText, TypingGoesOnAfterAColourIsChosenOrNot)
{
    write([&](QWidget& dialog) {
        find<QLineEdit>(dialog, "Text1").setText("█");
        user.choosesColour(Qt::red).cancels();
        for (const char* swatch : {"Label3(0)", "Label3(1)"}) {
            find(dialog, swatch).setFocus();
            click(dialog, swatch);
            EXPECT_EQ(dialog.focusWidget(), &find(dialog, "Text1")) << swatch;
        }
        EXPECT_EQ(pictureBox.grab().toImage().pixelColor(preview.text().line().center()), Qt::red);
    });
}

TEST_F(AddText, PlacesTextAndShadowAndRefusesAPlaceOutOfRange)
{
    write([&](QWidget& dialog) {
        click(dialog, "Toolbar2(9)");
        EXPECT_EQ(preview.text().line().bottomRight(), original.rect().bottomRight());
        click(dialog, "Command1(0)");
        const QPoint place(0, original.height() - preview.text().line().height());
        slider(dialog, "HScroll3(0)").setNumber(-20);
        EXPECT_EQ(preview.shadow().line().topLeft(), place + QPoint(-20, 2));

        slider(dialog, "HScroll1").setNumber(250);
        click(dialog, "Command1(2)");
        EXPECT_EQ(preview.text().line().topLeft(), place);
    });
}

TEST_F(AddText, RightAndPageDownMoveTheSlidersTowardsTheirMaximum)
{
    const struct {
        const char* slider;
        Qt::Key key;
        int step;
    } cases[] = {
        {"HScroll1", Qt::Key_Right, 1},    {"HScroll1", Qt::Key_PageDown, 10},
        {"HScroll1", Qt::Key_Left, -1},    {"HScroll2(0)", Qt::Key_Right, 1},
        {"HScroll2(1)", Qt::Key_Down, 1},  {"HScroll3(0)", Qt::Key_Left, -1},
        {"HScroll3(1)", Qt::Key_Right, 1},
    };
    write([&](QWidget& dialog) {
        for (const auto& row : cases)
            EXPECT_EQ(keyStep(dialog, row.slider, row.key), row.step) << row.slider;
    });
}

TEST_F(AddText, AnOpeningCentresTheTextOfTheLastOneAndThenShowsThePrompt)
{
    original = QImage(301, 120, QImage::Format_RGB32);
    original.fill(Qt::white);
    state.setPicture(original);
    QSize lastLine;
    write([&](QWidget& dialog) {
        find<QLineEdit>(dialog, "Text1").setText("Hello, World");
        lastLine = preview.text().line().size();
    });
    write([&](QWidget& dialog) {
        const QPoint centred(int(std::lrint((301 - lastLine.width()) / 2.0)),
                             int(std::lrint((120 - lastLine.height()) / 2.0)));
        EXPECT_EQ(QPoint(slider(dialog, "HScroll2(0)").number(), slider(dialog, "HScroll2(1)").number()),
                  centred);
        EXPECT_EQ(texts(dialog, {"Text1", "Label6(0)", "Label6(1)"}),
                  QString("Input the text here! %1 %2").arg(centred.x()).arg(centred.y()));
        EXPECT_EQ(preview.text().line().topLeft(), centred);
        EXPECT_NE(preview.text().line().width(), lastLine.width());
    });
}

TEST_F(AddText, OnlyTheReadoutsAndFrameCaptionsThatAreGivenAColourShowOne)
{
    const QColor red(192, 0, 0);
    const QColor blue(0, 0, 192);
    const QColor plain;
    const struct {
        const char* dialog;
        const char* control;
        QColor colour;
        bool boxed;
    } cases[] = {
        {"FText", "Label1", red, true},         {"FText", "Label6(0)", plain, true},
        {"FText", "Label6(1)", plain, true},    {"FText", "Label9(0)", plain, true},
        {"FText", "Label9(1)", plain, true},    {"FText", "Frame1", blue, false},
        {"FText", "Frame2", plain, false},      {"FText", "Frame3", plain, false},
        {"FPicture", "Label1(1)", red, false},  {"FPicture", "Label2(0)", plain, true},
        {"FPicture", "Label2(1)", plain, true}, {"FPicture", "Frame1(0)", blue, false},
        {"FPicture", "Frame1(1)", blue, false},
    };
    const auto check = [&](QWidget& dialog) {
        for (const auto& row : cases) {
            if (dialog.objectName() != row.dialog)
                continue;
            SCOPED_TRACE(row.control);
            QWidget& control = find(dialog, row.control);
            const QColor windowText = control.parentWidget()->palette().color(QPalette::WindowText);
            const QColor wanted = row.colour.isValid() ? row.colour : windowText;
            if (qobject_cast<QGroupBox*>(&control)) {
                EXPECT_EQ(control.property("ForeColor").value<QColor>(), wanted);
                EXPECT_TRUE(control.font().bold());
                continue;
            }
            EXPECT_EQ(control.palette().color(control.foregroundRole()), wanted);
            EXPECT_TRUE(row.colour.isValid() || !control.autoFillBackground());
            EXPECT_EQ(static_cast<QFrame&>(control).frameShape() != QFrame::NoFrame, row.boxed);
        }
    };
    write(check);
    work("mnuMix(8)", "FPicture", check);
}

TEST_F(AddText, CancelKeepsTheStyleButNotTheTextOrTheOffsets)
{
    QSize lastLine;
    write([&](QWidget& dialog) {
        auto& fonts = find<QComboBox>(dialog, "Combo1");
        EXPECT_EQ(fonts.count(), QFontDatabase::families().size());
        const int before = preview.text().line().width();
        fonts.setCurrentIndex(fonts.findText("DejaVu Sans"));
        EXPECT_GT(preview.text().line().width(), before);

        QTest::keyClicks(&find(dialog, "Text1"), "Sea");
        EXPECT_EQ(texts(dialog, {"Text1"}), "Sea");
        click(dialog, "Check1");
        slider(dialog, "HScroll1").setNumber(8);
        slider(dialog, "HScroll3(1)").setNumber(9);
        EXPECT_EQ(cutOffCaptions(dialog), QStringList());
        lastLine = preview.text().line().size();
    });
    speak(shell::Language::lgc);
    write([&](QWidget& dialog) {
        EXPECT_EQ(texts(dialog, {"Text1", "Label1", "Label9(1)"}), "请在这里输入文字 008 02");
        EXPECT_FALSE(preview.shadow().isHidden());
        EXPECT_EQ(preview.text().line().left(), std::lrint((original.width() - lastLine.width()) / 2.0));
        EXPECT_EQ(cutOffCaptions(dialog), QStringList());
    });
    EXPECT_EQ(state.picture(), original);
    EXPECT_EQ(state.UndoDepth(), 0);
}

} // namespace
