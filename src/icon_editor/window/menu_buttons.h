// The three buttons on the editor's window that pop up a menu.
#pragma once

class QMenu;
class QWidget;

namespace icon_editor {

void addMenuButtons(QWidget* form, QMenu& startMenu, QMenu& effectsMenu, QMenu& toolsMenu);

} // namespace icon_editor
