// The icon at its real size and, on request, at half of it.
#pragma once

class QWidget;

namespace icon_editor {

class Workbench;

/// They take the form's top left corner.
void addPreviews(QWidget* form, Workbench& bench);

} // namespace icon_editor
