// The three floating tool windows, and the menu that each of them opens.
#pragma once

#include <QObject>

#include <array>

namespace effects {
class EditState;
}

namespace picture_editor {

class Captions;
class ToolWindow;

/// History, Selection and Magnifier. They start hidden, and go with the editor.
class ToolWindows : public QObject {
public:
    ToolWindows(effects::EditState& state, const Captions& captions, QWidget* editor);

    void ShowToolWindows();
    void HideToolWindows();

private:
    void keepOnScreen(const QRect& desktop);
    void addMenu(const Captions& captions, QWidget* editor);
    std::array<ToolWindow*, 3> all() const { return {ToolXY, ToolRedo, magnifier_}; }

    ToolWindow* ToolXY;
    ToolWindow* ToolRedo;
    ToolWindow* magnifier_;
    /// The window that last opened the menu.
    ToolWindow* ToolOwner = nullptr;
};

} // namespace picture_editor
