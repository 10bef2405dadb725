// What must hold for every row of the catalogue.

#include "effects/engine/edit.h"
#include "effects/patterns/effect_catalogue.h"
#include "effects/pictures.h"

#include <QScopeGuard>
#include <QThreadPool>

#include <set>

namespace effects {
namespace {

Values withSliders(const Effect& effect, int Slider::*end, bool option)
{
    Values values = effect.defaults();
    for (std::size_t i = 0; i < effect.sliders.size(); ++i)
        values.sliders[i] = effect.sliders[i].*end;
    values.option = option;
    values.source = noise({5, 3});
    return values;
}

QImage run(const Effect& effect, const QImage& picture, Edges edges, const Values& values)
{
    RandomSequence random;
    Edit edit(picture, random);
    effect.procedure(edit, edges, values);
    return edit.result();
}

// Whether anything outside the picture is touched is for the sanitizers to see.
TEST(Catalogue, EveryEffectSurvivesTinyPicturesExtremeValuesAndWildSelections)
{
    for (const Effect& effect : EffectCatalogue()) {
        for (const QSize size :
             {QSize(1, 1), QSize(1, 7), QSize(7, 1), QSize(2, 2), QSize(3, 3), QSize(37, 21)}) {
            const int w = size.width();
            const int h = size.height();
            const QImage picture = noise(size);
            for (const Edges edges :
                 {Edges{0, 0, w - 1, h - 1}, Edges{0, 0, w, h}, Edges{w / 2, h / 2, w / 2, h / 2},
                  Edges{-w, -h, 0, 0}, Edges{-w, 0, -1, h}, Edges{w - 1, h - 1, 2 * w, 2 * h},
                  Edges{2 * w, 2 * h, 3 * w, 3 * h}, Edges{-40000, -40000, 40000, 40000}}) {
                for (const Values& values : {withSliders(effect, &Slider::minimum, false),
                                             withSliders(effect, &Slider::initial, true),
                                             withSliders(effect, &Slider::maximum, true)}) {
                    QImage result = run(effect, picture, edges, values);
                    ASSERT_EQ(result.size(), size);
                    result.reinterpretAsFormat(QImage::Format_ARGB32);
                    ASSERT_EQ(result.convertToFormat(QImage::Format_RGB32).convertToFormat(result.format()),
                              result)
                        << qPrintable(effect.item.text()) << " left a pixel that is not opaque";
                }
            }
        }
    }
}

TEST(Catalogue, EveryEffectChangesThePictureTheSameWayOnOneCoreAndOnMany)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto restore =
        qScopeGuard([&, threads = pool.maxThreadCount()] { pool.setMaxThreadCount(threads); });
    const QImage picture = noise({811, 653});
    for (const Effect& effect : EffectCatalogue()) {
        SCOPED_TRACE(qPrintable(effect.item.text()));
        const Values values = withSliders(effect, &Slider::maximum, false);
        pool.setMaxThreadCount(1);
        const QImage alone = run(effect, picture, {0, 0, 810, 652}, values);
        pool.setMaxThreadCount(5);
        EXPECT_TRUE(samePixels(run(effect, picture, {0, 0, 810, 652}, values), alone));
        EXPECT_FALSE(alone == picture);
    }
}

TEST(Catalogue, EveryItemPanelAndControlIsDeclaredOnce)
{
    std::set<std::pair<Dialog, QString>> controls;
    const auto declare = [&](const Effect& effect, const ControlName& name) {
        EXPECT_TRUE(controls.emplace(effect.dialog, name.text()).second) << qPrintable(name.text());
    };
    for (const Effect& effect : EffectCatalogue()) {
        EXPECT_EQ(findEffect(effect.item.text()), &effect);
        for (const Slider& slider : effect.sliders) {
            declare(effect, slider.name);
            declare(effect, slider.readoutName);
        }
        if (effect.swatches)
            declare(effect,
                    {effect.swatches->initial().size() == 1 ? "Label9" : "Ficolor", effect.swatches->index});
        if (effect.option)
            declare(effect, effect.option->name);
    }
    for (int panel = 0; panel < 50; ++panel)
        EXPECT_EQ(findEffect(Dialog::FColor, panel) == nullptr, panel == 2 || panel == 48) << panel;
    EXPECT_EQ(findEffect(u"mnuFilter(2)"), nullptr);
}

TEST(Catalogue, ReadoutsPadTheDigitsAndNotTheSign)
{
    const struct {
        const char16_t* item;
        int slider;
        int value;
        const char* text;
    } cases[] = {
        {u"mnuCol(0)", 0, -5, "-005%"}, {u"mnuCol(0)", 0, -100, "-100%"}, {u"mnuEff(0)", 0, 249, "249"},
        {u"mnuMix(0)", 0, 1, "0.1"},    {u"mnuMix(0)", 0, 10, "1.0"},     {u"mnuDef(5)", 1, 10, "01.0"},
        {u"mnuDef(0)", 1, 5, "05%"},
    };
    for (const auto& [item, slider, value, text] : cases)
        EXPECT_STREQ(qPrintable(findEffect(item)->sliders[slider].readout.text(value)), text);
}

} // namespace
} // namespace effects
