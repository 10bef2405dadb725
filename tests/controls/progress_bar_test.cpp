// The skinned progress bar, judged by what it paints.

#include "controls/progress_bar.h"
#include "support/widgets.h"

#include <QSet>

#include <gmock/gmock.h>

namespace controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first and last column of a run of colour.
using Span = std::pair<int, int>;

class ProgressBar : public testing::Test {
protected:
    ProgressBar()
    {
        bar.resize(233, 17);
        bar.show();
    }

    QList<Span> spans()
    {
        const QImage picture = bar.grab().toImage();
        QList<Span> found;
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (picture.pixelColor(x, picture.height() / 2) == Qt::white)
                continue;
            if (found.isEmpty() || found.back().second != x - 1)
                found.append({x, x});
            found.back().second = x;
        }
        return found;
    }

    Xp_ProgressBar bar;
};

TEST_F(ProgressBar, BlocksFollowTheValueUpAndDown)
{
    const struct {
        int value;
        int blocks;
        Span last;
    } cases[] = {{50, 12, {114, 121}}, {100, 23, {224, 229}}, {10, 2, {14, 21}}};
    for (const auto& [value, blocks, last] : cases) {
        bar.setValue(value);
        ASSERT_EQ(spans().size(), blocks) << value;
        EXPECT_EQ(spans().back(), last) << value;
    }

    bar.setMin(10);
    bar.setMax(10);
    EXPECT_EQ(spans().size(), 2) << "Limits alone paint nothing";
    bar.setValue(10);
    EXPECT_THAT(spans(), IsEmpty());
}

TEST_F(ProgressBar, ChunkRunsOffTheEndAndStartsAgain)
{
    bar.resize(30, 17);
    bar.setBarStyle(Xp_ProgressBar::Style::Running);
    const QList<Span> steps[] = {{{4, 7}, {9, 12}, {14, 17}},
                                 {{9, 12}, {14, 17}, {19, 22}},
                                 {{14, 17}, {19, 22}},
                                 {{19, 22}, {24, 27}},
                                 {{24, 27}},
                                 {},
                                 {{2, 5}, {7, 10}, {12, 15}}};
    for (const QList<Span>& chunk : steps) {
        bar.setValue(1);
        EXPECT_EQ(spans(), chunk);
    }

    bar.setValue(bar.max());
    EXPECT_THAT(spans(), IsEmpty());
    bar.setValue(1);
    EXPECT_EQ(spans(), steps[0]);
}

TEST_F(ProgressBar, RefusesWhatDoesNotFit)
{
    bar.setMin(5);
    bar.setValue(50);
    const struct {
        void (Xp_ProgressBar::*set)(int);
        int number;
        QString message;
    } cases[] = {{&Xp_ProgressBar::setValue, 101, "Value can NOT be higher than Maximum !"},
                 {&Xp_ProgressBar::setValue, 4, "Value can NOT be smaller than minimum !"},
                 {&Xp_ProgressBar::setMin, 101, "Minimum can NOT be biger than maximum !"},
                 {&Xp_ProgressBar::setMin, -1, "Minimum can NOT be smaller then 0 !"},
                 {&Xp_ProgressBar::setMax, 4, "Maximum can NOT be smaller than minimum !"}};
    for (const auto& [set, number, message] : cases) {
        support::User user;
        user.answers();
        (bar.*set)(number);
        EXPECT_THAT(user.messages(), ElementsAre(support::Message{"Error", message, QMessageBox::Critical}));
        EXPECT_THAT(QList({bar.min(), bar.value(), bar.max()}), ElementsAre(5, 50, 100));
    }
}

TEST_F(ProgressBar, HasEightLooksAndIgnoresOthers)
{
    const auto colourOf = [&](int look) {
        bar.setProgressLook(look);
        bar.setValue(50);
        return bar.grab().toImage().pixel(8, 8);
    };
    QSet<QRgb> colours;
    for (int look = 0; look < 8; ++look)
        colours << colourOf(look);
    EXPECT_EQ(colours.size(), 8);

    const QRgb last = colourOf(7);
    EXPECT_EQ(colourOf(8), last);
    EXPECT_EQ(colourOf(-1), last);
}

} // namespace
} // namespace controls
