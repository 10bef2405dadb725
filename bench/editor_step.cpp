// One effect as the user meets it: from the menu item to the repainted window, with a full history.

#include "harness.h"
#include "picture_editor/editor_window.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QAction>
#include <QCoreApplication>

#include <sys/resource.h>

namespace {

/// Of the whole process, so it tells about the editor only when this benchmark is run alone.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void editorStep(benchmark::State& timer)
{
    shell::Suite suite({}, {});
    suite.session().lgT.FillLangText(shell::Language::lge);
    suite.shellWindow().setWindowState(Qt::WindowNoState);
    suite.shellWindow().resize(1920, 1080);
    auto* editor = new picture_editor::FMain(suite);
    editor->state().setPicture(bench::photo());

    QAction& emboss = editor->menuItem("mnuFilter(0)");
    const auto step = [&] {
        emboss.trigger();
        QCoreApplication::processEvents();
    };
    while (editor->state().UndoDepth() < effects::EditState::undoSlots)
        step();
    for (auto _ : timer)
        step();
    timer.counters["peak_MB"] = peakMegabytes();
}

[[maybe_unused]] const bool registered = bench::add("editor_step", editorStep);

} // namespace
