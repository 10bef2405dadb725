// The question whether ICO files are to open in the icon editor.
#pragma once

class QWidget;

namespace shell {
struct Session;
}

namespace icon_editor {

/// Runs `frmLink` modally.
void askToAssociate(const shell::Session& session, QWidget* parent);

/// Whether the editor's start asks: ICO files are not ours, and the user has not forbidden the question.
bool shouldAskToAssociate();

} // namespace icon_editor
