// The window of the icon-making mode.
#pragma once

#include "icon_editor/files/file_commands.h"
#include "icon_editor/tools/workbench.h"
#include "icon_editor/window/text_dialog.h"
#include "shell/child_window.h"

namespace icon_editor {

class CanvasView;
class ColourPanel;
class EditMenu;

/// Puts the menus, the view and the panels round one workbench.
class Form1 : public shell::ChildWindow {
    Q_OBJECT

public:
    Form1(shell::Suite& suite, IconDocument& icon);

    /// Shows the window in the shell, on the starting icon or on the file of the command line.
    void Load();

    bool QueryUnload() override { return files_.mayClose(); }

private:
    void addFileMenu();
    void addOtherMenu();
    QMenu& addEffectsMenu();
    void addHelpMenu();
    QMenu& makeToolsMenu();
    void addDrawingArea(QWidget* form);

    void Activate();
    void changePixelToTransparent();
    void offerSelectionMenu(Qt::MouseButton button, QPoint screenPoint);

    shell::Suite& suite_;
    WindowPrompts prompts_;
    Workbench bench_;
    FileCommands files_;
    EditMenu* editMenu_ = nullptr;
    CanvasView* picContainer = nullptr;
    ColourPanel* colourPanel_ = nullptr;
};

} // namespace icon_editor
