#include "picture_editor/tool_windows/tool_windows.h"

#include "controls/layout.h"
#include "controls/menus.h"
#include "picture_editor/captions.h"
#include "picture_editor/history_strip.h"
#include "picture_editor/selection_readout.h"
#include "picture_editor/tool_windows/magnifier.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QScreen>

namespace picture_editor {

using platform::twips;
using shell::Text;

ToolWindows::ToolWindows(effects::EditState& state, const Captions& captions, QWidget* editor)
    : QObject(editor), ToolXY(new ToolWindow({"ToolXY", Text::selectionTitle, 4110, 1125}, captions, editor)),
      ToolRedo(new ToolWindow({"ToolRedo", Text::historyTitle, 1170, 1245}, captions, editor)),
      magnifier_(new ToolZoom(captions, editor))
{
    controls::place<HistoryStrip>(ToolRedo, "History", twips(75, 390, 0, 0), state);
    controls::place<SelectionReadout>(ToolXY, "Readout", twips(45, 450, 3975, 540), state, captions)
        ->setFont(platform::tahoma(9.75, QFont::Bold));
    addMenu(captions, editor);
    keepOnScreen(editor->screen()->availableGeometry());
}

/// On a screen too low for the lowest window, all three move up in proportion.
void ToolWindows::keepOnScreen(const QRect& desktop)
{
    const int room = desktop.height() - magnifier_->height();
    const int needed = magnifier_->y() - desktop.top();
    if (room >= needed || room <= 0)
        return;
    for (ToolWindow* window : all())
        window->move(window->x(), desktop.top() + (window->y() - desktop.top()) * room / needed);
}

// The window manager minimises them along with the shell. Shown in that state, they would take it down again.
void ToolWindows::ShowToolWindows()
{
    for (ToolWindow* window : all())
        window->showNormal();
}

void ToolWindows::HideToolWindows()
{
    for (ToolWindow* window : all())
        window->hide();
}

void ToolWindows::addMenu(const Captions& captions, QWidget* editor)
{
    QMenu* menu = controls::makeMenu(editor, "mnuTool", "MnuTool");
    const auto addItemFor = [menu](const QString& name, ToolWindow* window) {
        return controls::addItem(menu, name, {}, [window] {
            window->showNormal();
            window->activateWindow();
        });
    };
    captions.bind(addItemFor("mnuHistory1", ToolRedo), "History", "历史操作");
    captions.bind(addItemFor("mnuSelection1", ToolXY), "Selection", "选择区域");
    captions.bind(addItemFor("mnuMagnifier", magnifier_), "Magnifier", "放大辅助");
    controls::addSeparator(menu, "jt1");
    const auto closeOwner = [this] {
        if (ToolOwner)
            ToolOwner->hide();
    };
    captions.bind(controls::addItem(menu, "mnuCloseMe", {}, closeOwner), "Close me", "关闭本栏");

    for (ToolWindow* window : all()) {
        connect(window, &ToolWindow::menuRequested, this, [this, menu, window](QPoint place) {
            ToolOwner = window;
            menu->popup(place);
        });
    }
}

} // namespace picture_editor
