// Fuzzes the ANI reader.

#include "formats/animated_cursor.h"

#include "harness.h"

void fuzz::tryInput(const QByteArray& bytes)
{
    const formats::AnimatedCursor cursor = formats::decodeAnimatedCursor(bytes);
    check(bool(cursor) != cursor.steps.isEmpty(), "steps or an error");
    for (const auto& step : cursor.steps) {
        check(step.picture.rect().contains(step.hotspot), "a hotspot inside the picture");
        check(step.duration.count() > 0 && step.duration <= std::chrono::days(1), "a duration for a timer");
    }
}
