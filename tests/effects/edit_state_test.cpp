// The selection, the history, and what the windows are told while an effect runs.

#include "effects/engine/edit_state.h"
#include "effects/engine/passes.h"
#include "effects/patterns/effect_catalogue.h"
#include "effects/pictures.h"

#include <QThread>

#include <gmock/gmock.h>

#include <new>

namespace effects {
namespace {

using testing::ElementsAre;

class EditStateTest : public testing::Test {
protected:
    EditStateTest()
    {
        original.fill(qRgb(10, 20, 30));
        state.setPicture(original);
        QObject::connect(&state, &EditState::phaseChanged, [this](Phase phase) { phases.push_back(phase); });
    }

    QImage original{640, 480, QImage::Format_RGB32};
    EditState state;
    std::vector<Phase> phases;
    const Effect& contrast = *findEffect(Dialog::FColor, 3);
    const Effect& negative = *findEffect(u"mnuCol(9)");
};

TEST_F(EditStateTest, SelectionIncludesItsFarEdges)
{
    state.UpdateSelection({12, 5, 200, 150});
    EXPECT_TRUE(state.hasSelection());
    state.apply(negative);
    for (const QPoint inside : {QPoint(12, 5), QPoint(212, 155)})
        EXPECT_EQ(state.picture().pixel(inside), qRgb(245, 225, 235));
    for (const QPoint outside : {QPoint(11, 5), QPoint(12, 4), QPoint(213, 155), QPoint(212, 156)})
        EXPECT_EQ(state.picture().pixel(outside), qRgb(10, 20, 30));

    state.UndoLastEffect();
    EXPECT_EQ(state.edges(), (Edges{12, 5, 212, 155}));

    state.ClearSelection();
    EXPECT_FALSE(state.hasSelection());
    EXPECT_EQ(state.selection(), QRect(0, 0, 639, 479));
    EXPECT_EQ(state.edges(), (Edges{0, 0, 639, 479}));
}

TEST_F(EditStateTest, HistoryHoldsTheLastFiveSteps)
{
    for (int step = 0; step < 6; ++step)
        ASSERT_TRUE(state.apply(contrast, contrast.defaults()));
    EXPECT_EQ(state.UndoDepth(), 5);

    for (const int red : {5, 6, 7, 8, 9, 9}) {
        state.UndoLastEffect();
        EXPECT_EQ(qRed(state.picture().pixel(0, 0)), red);
    }
    EXPECT_EQ(state.UndoDepth(), 0);

    state.SaveUndoPicture();
    state.ClearUndoHistory();
    EXPECT_EQ(state.UndoDepth(), 0);
}

TEST_F(EditStateTest, GreyScaleModeMakesTwoUndoSteps)
{
    state.apply(*findEffect(u"mnuBW(3)"));
    EXPECT_EQ(state.UndoPictures(), std::vector({original, original}));
}

TEST_F(EditStateTest, EachKindOfEffectAnnouncesItsPhases)
{
    const std::pair<const char16_t*, std::vector<Phase>> cases[] = {
        {u"mnuFilter(0)", {Phase::Reading, Phase::Adjusting, Phase::Done}},
        {u"mnuPic(0)", {Phase::Done}},
        {u"mnuEff(13)", {Phase::Done}},
        {u"mnuDef(0)", {Phase::Painting, Phase::Done}},
        {u"mnuDef(10)", {Phase::Painting, Phase::Done}},
    };
    for (const auto& [item, expected] : cases) {
        phases.clear();
        state.apply(*findEffect(item), findEffect(item)->defaults());
        EXPECT_EQ(phases, expected) << qPrintable(QString::fromUtf16(item));
    }
}

TEST_F(EditStateTest, ProgressComesOnTheCallingThreadWhileTheOldPictureStillShows)
{
    bool reported = false;
    QObject::connect(&state, &EditState::progressChanged, [&](int percent) {
        reported = true;
        EXPECT_EQ(QThread::currentThread(), state.thread());
        EXPECT_TRUE(0 < percent && percent <= 100);
        EXPECT_EQ(state.picture().pixel(0, 0), qRgb(10, 20, 30));
    });
    state.apply(negative);
    EXPECT_TRUE(reported);
}

TEST_F(EditStateTest, PreviewsDoNotPileUpAndMakeOneUndoStep)
{
    const QImage saved = state.picture();
    state.preview(saved, contrast, {.sliders = {3}});
    state.preview(saved, contrast, {.sliders = {5}});
    EXPECT_EQ(state.UndoDepth(), 0);

    state.keepPreview(saved);
    EXPECT_EQ(state.picture().pixel(0, 0), qRgb(5, 15, 25));
    ASSERT_EQ(state.UndoDepth(), 1);
    EXPECT_EQ(state.UndoPictures()[0].pixel(0, 0), qRgb(10, 20, 30));
}

TEST_F(EditStateTest, RunningOutOfMemoryHalfWayChangesNothing)
{
    for (int step = 0; step < EditState::undoSlots; ++step)
        state.apply(contrast, contrast.defaults());
    const QImage picture = state.picture().copy();
    const std::vector<QImage> history = state.UndoPictures();
    phases.clear();

    const Effect greedy{.procedure = [](Edit& edit, Edges edges, const Values&) {
        forEachRow(edit, edges, [](QRgb* row, int y, int, int) {
            row[0] = qRgb(255, 0, 0);
            if (y == 400)
                throw std::bad_alloc();
        });
    }};
    EXPECT_FALSE(state.apply(greedy));
    EXPECT_EQ(state.picture(), picture);
    EXPECT_EQ(state.UndoPictures(), history);
    EXPECT_THAT(phases, ElementsAre(Phase::Reading, Phase::Adjusting, Phase::OutOfMemory));
}

} // namespace
} // namespace effects
