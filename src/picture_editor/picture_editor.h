// The way into the picture editor.
#pragma once

namespace shell {
class Suite;
}

namespace picture_editor {

/// Shows the mode's splash, which gives way to the editor window.
void start(shell::Suite& suite);

} // namespace picture_editor
