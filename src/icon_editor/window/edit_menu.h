// The Edit menu and the selection's pop-up menu: undo, redo and the clipboard.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace icon_editor {

class FileCommands;
class Workbench;

/// Keeps each item enabled exactly while its command can run.
class EditMenu : public QObject {
public:
    EditMenu(QMenu& menu, Workbench& bench, FileCommands& files);

    QMenu& popUp() const { return *mnuPopUp; }

private:
    void ReEnToolbar();
    void noteClipboard();
    void PasteFromClipboard();

    struct Item {
        QAction* action;
        std::function<bool()> isAvailable;
    };

    Workbench& bench_;
    FileCommands& files_;
    QMenu* mnuPopUp;
    std::vector<Item> items_;
    /// Asking the desktop's clipboard means waiting for another program, so the answer is kept.
    bool clipboardHasPicture_ = false;
};

} // namespace icon_editor
