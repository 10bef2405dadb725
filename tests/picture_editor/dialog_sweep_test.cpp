// Every effect that has a dialog, from its menu item, in both languages.

#include "controls/file_lists.h"
#include "effect_dialogs/dialog_controls.h"
#include "effects/patterns/effect_catalogue.h"
#include "picture_editor/running_editor.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

using namespace support;
using effects::Dialog;
using effects::Effect;

struct Names {
    QString dialog, preview, apply, cancel;
};

Names namesFor(const Effect& effect, const QString& language)
{
    if (effect.dialog == Dialog::FPicture)
        return {"FPicture", "Command3", "Command1", "Command2"};
    const QString parameterDialog = language == "EN" ? "FColorEn" : "FColor";
    return {effect.dialog == Dialog::FEcho ? "FEcho" : parameterDialog, "Command1", "Command2", "Command3"};
}

/// Moves each of the effect's controls off its default, and returns what they then show.
effects::Values changeControls(QWidget& dialog, const Effect& effect)
{
    effects::Values values = effect.defaults();
    for (int i = 0; const effects::Slider& parameter : effect.sliders) {
        auto& slider = find<effect_dialogs::ParameterSlider>(dialog, parameter.name.text());
        EXPECT_TRUE(slider.isVisible());
        EXPECT_EQ(slider.number(), parameter.initial);
        values.sliders[i] += i + 2;
        slider.setNumber(values.sliders[i++]);
    }
    if (effect.option && !effect.option->initial) {
        click(dialog, effect.option->name.text());
        values.option = true;
    }
    if (effect.dialog == Dialog::FPicture)
        values.source.load(find<controls::FileList>(dialog, "File1").selectedFile());
    return values;
}

/// One run of the effect on the test picture; nothing for an effect that draws on chance.
std::optional<QImage> oneRun(const Effect& effect, const effects::Values& values)
{
    effects::EditState state;
    state.setPicture(testPicture());
    state.preview(testPicture(), effect, values);
    const QImage first = state.picture();
    state.preview(testPicture(), effect, values);
    return first == state.picture() ? std::optional(first) : std::nullopt;
}

class DialogSweep : public testing::TestWithParam<const char*> {};

TEST_P(DialogSweep, TwoPreviewsAndApplyAreOneRunAndCancelRestores)
{
    RunningEditor editor(GetParam());
    editor.open();
    effects::EditState& state = editor.state();

    // The picture to mix in is then the first of the patterns, whose folder the dialog stays in.
    editor.user.cancels();
    editor.choose("mnuMix(9)");

    for (const Effect& effect : effects::EffectCatalogue()) {
        if (effect.dialog == Dialog::None)
            continue;
        SCOPED_TRACE(qPrintable(effect.item.text()));
        const Names names = namesFor(effect, GetParam());

        editor.user.works(names.dialog, [&](QWidget& dialog) {
            EXPECT_EQ(cutOffCaptions(dialog), QStringList());
            click(dialog, names.preview);
            click(dialog, names.cancel);
        });
        editor.choose(effect.item.text());
        EXPECT_EQ(state.picture(), testPicture());
        EXPECT_EQ(state.UndoDepth(), 0);

        effects::Values values;
        QImage previewed;
        editor.user.works(names.dialog, [&](QWidget& dialog) {
            EXPECT_FALSE(find(dialog, names.apply).isEnabled());
            click(dialog, names.preview);
            values = changeControls(dialog, effect);
            click(dialog, names.preview);
            previewed = state.picture();
            click(dialog, names.apply);
        });
        editor.choose(effect.item.text());
        EXPECT_NE(state.picture(), testPicture());
        EXPECT_EQ(state.picture(), oneRun(effect, values).value_or(previewed));
        ASSERT_EQ(state.UndoPictures(), std::vector{testPicture()});
        state.UndoLastEffect();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogSweep, testing::Values("EN", "SC"));

TEST(DialogChoices, OutliveTheEditorWindow)
{
    RunningEditor editor;
    editor.open();
    editor.user.works("FEcho", [](QWidget& dialog) {
        click(dialog, "Check1");
        click(dialog, "Command3");
    });
    editor.choose("mnuDef(0)");

    editor.window->unload();
    ASSERT_TRUE(eventually([&] { return editor.window.isNull(); }));
    editor.window = new picture_editor::FMain(editor.suite);
    editor.open();
    editor.user.works("FEcho", [](QWidget& dialog) {
        EXPECT_TRUE(find<QAbstractButton>(dialog, "Check1").isChecked());
        click(dialog, "Command3");
    });
    editor.choose("mnuDef(0)");
}

} // namespace
