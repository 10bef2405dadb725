// The toolbar along the top of the editor's window.
#pragma once

class QWidget;

namespace icon_editor {

/// Each button stands for one of the window's menu items, which must exist, and is enabled along with it.
void addToolBar(QWidget* form, const QWidget& window, QWidget& view);

} // namespace icon_editor
