// The editor's last two menus, Plugin and Help, which lead to the shell's boxes and to outside programs.
#pragma once

#include <functional>

class QMenu;

namespace shell {
class Suite;
}

namespace picture_editor {

class Captions;

/// Makes a command wait until the editor is free to carry it out.
using HeldCommands = std::function<std::function<void()>(std::function<void()>)>;

void fillPluginMenu(QMenu* menu, shell::Suite& suite, const Captions& captions, const HeldCommands& held);
void fillHelpMenu(QMenu* menu, shell::Suite& suite, const Captions& captions, const HeldCommands& held);

} // namespace picture_editor
