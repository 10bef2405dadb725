// What the display can show as the mouse pointer.
#pragma once

#include <QSize>

namespace platform {

/// Whether a mouse pointer of this size can be made from a picture. An X server takes a pointer's picture
/// in one request, and ends the connection of a program that sends a request larger than it accepts; the
/// suite would end with it. Other platforms take any size.
bool displayTakesPointer(QSize size);

} // namespace platform
