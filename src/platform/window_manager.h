// What the window manager offers to do with the suite's dialogs.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace platform {

/// How a window that blocks nothing comes up beside its owner.
enum class BesideOwner {
    /// As the desktop offers: minimised and maximised as it likes, and focused if it likes.
    asOffered,
    /// Neither minimised nor maximised, and given the focus when it appears.
    fixedAndFocused,
};

/// Keeps the desktop from offering to minimise or maximise the window while it is modal or has no owner, as a
/// fixed dialog's border offers neither. A dialog minimised while it blocks its owner would leave nothing on
/// the screen to answer. A window that blocks nothing beside its owner is kept so only when asked.
void offerNeitherMinimiseNorMaximise(QWidget& window, BesideOwner besideOwner = BesideOwner::asOffered);

/// Minimises the modal dialog on its own, leaving in sight the window that it blocks. The dialog comes back
/// when the user clicks or types in that window, or restores the dialog from the desktop.
void minimiseAlone(QWidget& dialog);

/// The frame that the window manager puts round a window with a title bar, asked of it before any such window
/// is shown. Nothing when the desktop cannot tell.
std::optional<QMargins> frameToCome();

} // namespace platform
