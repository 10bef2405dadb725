// The editor's last two menus, Plugin and Help, which lead to the shell's boxes and to outside programs.
#pragma once

class QMenu;

namespace shell {
class Suite;
}

namespace picture_editor {

class Captions;

void fillPluginMenu(QMenu* menu, shell::Suite& suite, const Captions& captions);
void fillHelpMenu(QMenu* menu, shell::Suite& suite, const Captions& captions);

} // namespace picture_editor
