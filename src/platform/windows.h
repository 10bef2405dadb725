// Placing, dragging and shaping top-level windows.
#pragma once

#include <QColor>

class QImage;
class QMouseEvent;
class QWidget;

namespace platform {

/// The colour that is transparent in the pictures of skinned, borderless windows.
inline constexpr QRgb keyColour = qRgb(255, 0, 255);

/// The window that a dialog opened from this widget belongs to: the modal window in front, or else the
/// outermost one around the widget, which outlives the dialog even if the widget does not.
QWidget* ownerWindow(QWidget* widget);

/// Centres the window, with the frame that the desktop puts round it, on the screen of its owner.
void centreOnScreen(QWidget& window);

/// Lets the window follow the mouse from this press until the button is released.
void DragForm(QWidget& window, const QMouseEvent& press);

/// Cuts the window to those parts of its picture that are neither the key colour nor transparent.
void applyColourKey(QWidget& window, const QImage& picture);

} // namespace platform
