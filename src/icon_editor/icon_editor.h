// The icon-making mode, as the shell sees it.
#pragma once

namespace shell {
class Suite;
}

namespace icon_editor {

/// Shows the mode's splash, which loads the editor's window.
void start(shell::Suite& suite);

} // namespace icon_editor
