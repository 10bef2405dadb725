// Every effect with its default values, named by its menu item, beside a plain copy to measure them by.

#include "effects/engine/edit.h"
#include "effects/engine/edit_state.h"
#include "effects/patterns/effect_catalogue.h"
#include "harness.h"

#include <cstring>
#include <optional>

namespace {

using namespace effects;

// One thread, into memory that has been touched before.
void copy(benchmark::State& timer)
{
    QImage target = bench::photo().copy();
    while (timer.KeepRunning()) {
        std::memcpy(target.bits(), bench::photo().constBits(), target.sizeInBytes());
        benchmark::ClobberMemory();
    }
}

// What every effect costs beyond its own work: an undo step, and a fresh picture to work on.
void undoSnapshot(benchmark::State& timer)
{
    EditState state;
    state.setPicture(bench::photo());
    const Effect nothing{.procedure = [](Edit&, Edges, const Values&) {}};
    while (timer.KeepRunning())
        state.apply(nothing);
}

void run(const Effect& effect, benchmark::State& timer)
{
    Values values = effect.defaults();
    if (effect.dialog == Dialog::FPicture)
        values.source = bench::photo().copy(0, 0, 1024, 768);

    RandomSequence random;
    std::optional<Edit> edit;
    while (timer.KeepRunning()) {
        timer.PauseTiming();
        edit.emplace(bench::photo(), random);
        timer.ResumeTiming();
        effect.procedure(*edit, edit->wholePicture(), values);
    }
}

bool addAll()
{
    bench::add("copy", copy);
    bench::add("undo_snapshot", undoSnapshot);
    for (const Effect& effect : EffectCatalogue())
        bench::add(effect.item.text().toStdString(),
                   [&effect](benchmark::State& timer) { run(effect, timer); });
    return true;
}

[[maybe_unused]] const bool registered = addAll();

} // namespace
