#include "platform/message_box.h"

#include "platform/windows.h"

#include <QCoreApplication>

namespace platform {

QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                       const QString& title, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons,
                    ownerWindow(parent));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    box.exec();
    // A box that ends with no answer, as when the session ends, must not read as consent.
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::Cancel;
}

bool confirm(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title)
{
    return messageBox(parent, text, icon, title, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace platform
