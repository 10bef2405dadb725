// What the window manager offers to do with the suite's dialogs.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace platform {

/// Keeps the desktop from offering to minimise or maximise the window while it is modal or has no owner, as a
/// fixed dialog's border offers neither. A dialog minimised while it blocks its owner would leave nothing on
/// the screen to answer.
void offerNeitherMinimiseNorMaximise(QWidget& window);

/// Minimises the modal dialog on its own, leaving in sight the window that it blocks. The dialog comes back
/// when the user clicks or types in that window, or restores the dialog from the desktop.
void minimiseAlone(QWidget& dialog);

/// The frame that the window manager puts round a window with a title bar, asked of it before any such window
/// is shown. Nothing when the desktop cannot tell.
std::optional<QMargins> frameToCome();

} // namespace platform
