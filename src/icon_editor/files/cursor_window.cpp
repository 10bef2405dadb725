// Keeps the focus with a cursor window.

#include "icon_editor/files/cursor_window.h"

#include <QEvent>

namespace icon_editor {

bool CursorWindow::event(QEvent* event)
{
    // Its dialogs and message boxes belong to the shell, to which the desktop would hand the focus after
    // them.
    if (event->type() == QEvent::WindowUnblocked)
        QTimer::singleShot(0, this, &QWidget::activateWindow);
    return ModelessFixedDialog::event(event);
}

} // namespace icon_editor
