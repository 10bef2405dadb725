// The print command.
#pragma once

#include <QPrinter>

#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace shell {
struct Session;
}

namespace picture_editor {

/// Null when the desktop has no default printer.
std::unique_ptr<QPrinter> defaultPrinter();

/// Asks for the orientation and prints the picture in the page's top-left corner, 96 pixels to the inch. The
/// user is told when there is no printer or it fails.
void printPicture(const QImage& picture, const shell::Session& session, QWidget* parent,
                  const std::function<std::unique_ptr<QPrinter>()>& findPrinter = defaultPrinter);

} // namespace picture_editor
