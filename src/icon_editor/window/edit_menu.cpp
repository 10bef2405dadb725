// The commands of the Edit menu, and when each of them is available.

#include "icon_editor/window/edit_menu.h"

#include "controls/layout.h"
#include "controls/menus.h"
#include "icon_editor/files/file_commands.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/tools/workbench.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace icon_editor {

using controls::addItem;
using controls::addSeparator;

EditMenu::EditMenu(QMenu& menu, Workbench& bench, FileCommands& files)
    : QObject(&menu), bench_(bench), files_(files),
      mnuPopUp(controls::makeMenu(menu.parentWidget(), "mnuPopUp", "PopupMenu"))
{
    IconDocument& icon = bench.icon();
    QClipboard* clipboard = QGuiApplication::clipboard();

    const auto undo = [&icon] { icon.UndoEdit(); };
    const auto redo = [&icon] { icon.RedoEdit(); };
    const auto cut = [clipboard, &bench] { clipboard->setImage(bench.cutSelection()); };
    const auto copy = [clipboard, &bench] { clipboard->setImage(bench.copySelection()); };
    const auto paste = [this] { PasteFromClipboard(); };
    const auto erase = [&bench] { bench.cutSelection(); };
    const auto clear = [clipboard] { clipboard->clear(); };
    const auto cancel = [&bench] { bench.choose(ToolKind::region); };

    const auto undoable = [&icon] { return icon.canUndo(); };
    const auto redoable = [&icon] { return icon.canRedo(); };
    const auto selected = [&bench] { return !bench.overlay().selection.isEmpty(); };
    const auto framed = [&bench] { return !bench.overlay().frame.isEmpty(); };
    const auto pastable = [this] { return clipboardHasPicture_; };

    const auto nextName = [&menu] { return controls::indexed("MnuEditOpts", int(menu.actions().size())); };
    const auto add = [&](const char* caption, const char* keys, auto command, auto isAvailable) {
        QAction* action = addItem(&menu, nextName(), caption, command);
        action->setShortcut(QKeySequence(keys));
        items_.push_back({action, isAvailable});
    };
    add("&Undo", "Ctrl+Z", undo, undoable);
    add("&Redo", "", redo, redoable);
    addSeparator(&menu, nextName());
    add("Cu&t", "Ctrl+X", cut, selected);
    add("&Copy", "Ctrl+C", copy, selected);
    add("&Paste", "Ctrl+V", paste, pastable);
    addSeparator(&menu, nextName());
    add("&Delete", "Del", erase, selected);
    add("C&lear Clipboard", "", clear, pastable);
    add("C&ancel Select", "", cancel, framed);

    items_.push_back({addItem(mnuPopUp, "mnuPopCut", "Cu&t", cut), selected});
    items_.push_back({addItem(mnuPopUp, "mnuPopCopy", "&Copy", copy), selected});
    addItem(mnuPopUp, "mnuPopPaste", "&Paste", [] {})->setVisible(false);
    addSeparator(mnuPopUp, "sep6");
    items_.push_back({addItem(mnuPopUp, "mnuPopDelete", "&Delete", erase), selected});
    addItem(mnuPopUp, "mnuPopCancel", "C&ancel Select", cancel);

    // The hidden button behind the toolbar's Undo.
    auto* cmdUndo = new QAction("Undo", menu.parentWidget());
    cmdUndo->setObjectName("cmdUndo");
    connect(cmdUndo, &QAction::triggered, this, undo);
    items_.push_back({cmdUndo, [&icon] { return icon.offersUndo(); }});

    connect(&icon, &IconDocument::changed, this, &EditMenu::ReEnToolbar);
    connect(&bench, &Workbench::changed, this, &EditMenu::ReEnToolbar);
    connect(clipboard, &QClipboard::dataChanged, this, &EditMenu::noteClipboard);
    connect(&menu, &QMenu::aboutToShow, this, &EditMenu::noteClipboard);
    noteClipboard();
}

void EditMenu::ReEnToolbar()
{
    for (const Item& item : items_)
        item.action->setEnabled(item.isAvailable());
}

void EditMenu::noteClipboard()
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    clipboardHasPicture_ = contents && contents->hasImage();
    ReEnToolbar();
}

void EditMenu::PasteFromClipboard()
{
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull())
        return;
    // The selection gives way at once, before any import.
    bench_.paste({});
    files_.fitPasted(
        picture, [this](const QImage& piece) { bench_.paste(piece); }, [this] { bench_.giveUpPiece(); });
}

} // namespace icon_editor
