// A real desktop of the test's own: an X server, a window manager and a tray, worked with a real mouse.
#pragma once

#include "support/widgets.h"

#include <QImage>
#include <QProcess>

#include <memory>
#include <optional>
#include <vector>

namespace support {

struct DesktopOptions {
    QSize screen{1280, 1024};
    bool tray = true;
    /// Screenshots include the mouse pointer, at the price of a slower X server.
    bool showsPointer = false;
};

/// While it lives, DISPLAY names it for every program that the test starts. Points are in screen pixels.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options = {});
    ~Desktop();

    /// Copies one of the built programs into the test's program folder, and returns its path there.
    static QString install(const QString& program);

    /// Installs and starts one of the built programs. It is killed, if need be, with the desktop.
    QProcess& launch(const QString& program, const QStringList& arguments = {});

    /// Starts any other program, which is likewise killed with the desktop.
    QProcess& start(const QString& program, const QStringList& arguments);

    /// Waits for the program to end, and expects status 0 and nothing said on the terminal.
    static void expectCleanExit(QProcess& program);

    /// The visible windows whose whole title matches the regular expression.
    QStringList windows(const QString& title) const;

    /// Waits for such a window and returns its area, without the frame. The test ends if it does not come.
    QRect awaitWindow(const QString& title) const;

    /// Waits until such a window has the keyboard focus and has come to rest, and returns its area.
    QRect awaitActive(const QString& title) const;

    void awaitGone(const QString& title) const;

    /// The area of such a window with the frame that the window manager put round it.
    QRect frameOf(const QString& title) const;

    /// Where that frame would be if it were centred on the screen.
    QPoint centredFrame(const QString& title) const;

    /// The middle of the first icon in the tray, when there is one.
    std::optional<QPoint> trayIcon() const;

    void moveMouse(QPoint point) const;
    void click(QPoint point, int button = 1) const;
    void drag(QPoint from, QPoint to) const;

    /// Presses keys as xdotool names them, one after the other: "alt+f Down Return".
    void press(const QString& keys) const;
    void type(const QString& text) const;

    QImage screenshot() const;

private:
    /// The file that holds the screen's pixels; empty unless the pointer is to show.
    QString frameBuffer_;
    QByteArray ownPlatform_ = qgetenv("QT_QPA_PLATFORM");
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace support
