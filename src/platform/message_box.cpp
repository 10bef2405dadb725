#include "platform/message_box.h"

#include "platform/window_manager.h"
#include "platform/windows.h"

#include <QCoreApplication>

namespace platform {
namespace {

constexpr qsizetype longestWholePath = 260;
constexpr qsizetype keptAtEachEnd = 120;

} // namespace

QString pathInMessage(const QString& path)
{
    if (path.size() <= longestWholePath)
        return path;
    // Neither end may keep half of a character that takes two code units.
    const qsizetype headEnd = keptAtEachEnd - (path[keptAtEachEnd - 1].isHighSurrogate() ? 1 : 0);
    const qsizetype tailStart =
        path.size() - keptAtEachEnd + (path[path.size() - keptAtEachEnd].isLowSurrogate() ? 1 : 0);
    return path.first(headEnd) + QChar(0x2026) + path.sliced(tailStart);
}

QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                       const QString& title, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons,
                    ownerWindow(parent));
    box.setTextFormat(Qt::PlainText);
    offerNeitherMinimiseNorMaximise(box);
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
