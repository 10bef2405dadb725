// A request's budget before its file has said what it will cost gives way to the budget of that cost.

#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using platform::DecoderEnd;
using std::chrono::milliseconds;

std::chrono::nanoseconds processorClock()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Gives itself, in the order that the arguments name, a budget before its cost and a budget, each in
/// milliseconds and none for 0, then works for the processor time that they name.
platform::DecoderReply work(const platform::DecoderCall& call)
{
    QDataStream in(call.arguments);
    bool costFirst = false;
    qint64 beforeCost = 0;
    qint64 cost = 0;
    qint64 working = 0;
    in >> costFirst >> beforeCost >> cost >> working;
    const auto limitBeforeCost = [&] {
        if (beforeCost > 0)
            platform::limitThisRequestBeforeItsCost(milliseconds(beforeCost));
    };
    if (!costFirst)
        limitBeforeCost();
    if (cost > 0)
        platform::limitThisRequest(milliseconds(cost));
    if (costFirst)
        limitBeforeCost();
    const auto end = processorClock() + milliseconds(working);
    while (processorClock() < end) {
    }
    return {};
}

[[maybe_unused]] const bool registered =
    platform::registerDecoderRequest("test work before its cost", work, std::size_t{16} << 20);

TEST(RequestBudget, BeforeItsCostGivesWayToTheCostAndOnlyThen)
{
    platform::setDecoderLimits({std::chrono::seconds(60), std::chrono::seconds(20)});
    const struct {
        const char* name;
        bool costFirst;
        qint64 beforeCost;
        qint64 cost;
        DecoderEnd end;
    } cases[] = {
        {"before its cost alone", false, 300, 0, DecoderEnd::outOfTime},
        {"raised by the cost", false, 300, 3000, DecoderEnd::replied},
        {"lowered by the cost", false, 3000, 300, DecoderEnd::outOfTime},
        {"after the cost, nothing", true, 3000, 300, DecoderEnd::outOfTime},
        {"after the cost, not lowered", true, 300, 3000, DecoderEnd::replied},
    };
    for (const auto& [name, costFirst, beforeCost, cost, end] : cases) {
        QByteArray arguments;
        QDataStream out(&arguments, QIODevice::WriteOnly);
        out << costFirst << beforeCost << cost << qint64(1000);
        EXPECT_EQ(platform::askDecoder("test work before its cost", arguments).end, end) << name;
    }
    platform::setDecoderLimits(platform::defaultDecoderLimits);
}

} // namespace
