// Message boxes. Their text is always plain, so file names and server replies cannot act as markup.
#pragma once

#include <QMessageBox>

namespace platform {

/// Shows the box modally over the parent's window, if there is one, and returns the button pressed.
/// Without a title it shows the program's.
QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text,
                                       QMessageBox::Icon icon = QMessageBox::NoIcon,
                                       const QString& title = {},
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

/// The path as a message quotes it: whole when it is of an ordinary length, else its beginning and its end
/// around an ellipsis, since laying out a path of megabytes would hold the program for a minute.
QString pathInMessage(const QString& path);

/// A message box with Yes and No; true for Yes.
bool confirm(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title = {});

} // namespace platform
