// Finding, working and waiting for real widgets.
#pragma once

#include "support/sandbox.h"

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>

namespace support {

/// Lets events run until the condition holds. False when it still does not after a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The named control or menu item of a window. The test ends if there is none.
template <class Control = QWidget>
Control& find(const QObject& window, const QString& name)
{
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::runtime_error("There is no control called " + name.toStdString());
}

/// The visible window, free-standing or inside the shell, that has this name; null when there is none.
QWidget* shownWindow(const QString& name);

/// Waits for that window. The test ends if it does not come.
QWidget& awaitWindow(const QString& name);

/// Clicks the named control with the mouse. It must be visible.
void click(QWidget& window, const QString& name);

/// Chooses the named menu item. It must be enabled.
void choose(const QObject& window, const QString& name);

/// The visible labels and buttons in the window whose captions do not fit, as "name: caption".
QStringList cutOffCaptions(const QWidget& window);

/// What a message box showed.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon;

    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& message, std::ostream* out);

/// Plays the user for modal dialogs, which block the test that opens them. Say beforehand what is to happen
/// to each, in order. A dialog that nobody expects fails the test, as does an expected one that never comes.
class User {
public:
    User();
    ~User();

    /// The next dialog is a message box; press this button.
    User& answers(QMessageBox::StandardButton button = QMessageBox::Ok);

    /// The next dialog is a file dialog; choose this path, and the type with this index unless it is -1.
    User& choosesFile(const QString& path, int filterIndex = -1);

    /// The next dialog is the colour dialog.
    User& choosesColour(const QColor& colour);

    /// Escape the next dialog, whatever it is.
    User& cancels();

    /// The next dialog has this name; work it, and see that it closes. Dialogs that it opens take the next
    /// steps.
    User& works(const QString& name, std::function<void(QWidget&)> steps);

    /// Before the step given last works its dialog, look around as that dialog comes up.
    User& looksFirst(std::function<void(QDialog&)> look);

    /// The message boxes answered so far.
    const QList<Message>& messages() const { return messages_; }

    bool isDone() const { return steps_.empty(); }

private:
    template <class Dialog>
    User& expect(std::function<void(Dialog&)> step);
    void meetNewDialog();

    std::deque<std::function<void(QDialog&)>> steps_;
    QList<Message> messages_;
    QTimer watch_;
};

} // namespace support
