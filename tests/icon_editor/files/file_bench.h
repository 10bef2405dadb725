// The file commands over a plain window, and the pictures and mouse work that their tests share.
#pragma once

#include "formats/bmp_writer.h"
#include "formats/pictures.h"
#include "icon_editor/files/file_commands.h"
#include "icon_editor/model/icon_document.h"
#include "shell/running_suite.h"

#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace support {

/// Colours of every kind: many different ones, black, white, transparent, and all but transparent.
inline QImage drawing()
{
    QImage picture = gradient(32, 32);
    picture.setPixel(0, 0, icon_editor::transparentColour);
    picture.setPixel(30, 2, icon_editor::transparentColour);
    picture.setPixel(1, 0, qRgb(196, 197, 197));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    picture.setPixel(3, 0, qRgb(255, 255, 255));
    return picture;
}

/// An editor whose icon has been drawn on since it was opened.
struct FileBench : RunningSuite {
    explicit FileBench(const QString& language = "EN", const QString& commandLine = "qm")
        : RunningSuite(language, commandLine)
    {
        icon.begin({}, "Untitled");
        icon.commit(drawing());
    }

    void expectUntouched() const
    {
        EXPECT_TRUE(looksLike(icon.canvas(), drawing()));
        EXPECT_EQ(icon.path(), "Untitled");
        EXPECT_TRUE(icon.isModified());
        EXPECT_TRUE(icon.canUndo());
    }

    void expectFresh(const QImage& picture, const QString& path) const
    {
        EXPECT_TRUE(looksLike(icon.canvas(), icon_editor::canvasOf(picture)));
        EXPECT_EQ(icon.path(), path);
        EXPECT_FALSE(icon.isModified() || icon.canUndo() || icon.canRedo());
    }

    /// Opens the file, giving up the drawing.
    void open(const QString& path)
    {
        user.answers(QMessageBox::No).choosesFile(path);
        files.open();
    }

    icon_editor::IconDocument icon;
    PlainEditor& editor = *new PlainEditor(suite, shell::Editor::icon, "Form1");
    icon_editor::FileCommands files{suite, icon, editor};
    User user;
};

inline QString writeBitmap(const QString& name, const QImage& picture)
{
    return writeFile(homePath(name), formats::encodeBmp(picture));
}

// QTest takes the point (0, 0) for the middle of the widget.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF point, Qt::MouseButtons held = {})
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, {});
    QApplication::sendEvent(&widget, &event);
}

inline void dragMouse(QWidget& widget, QPointF from, QPointF to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to);
}

/// Runs the command, and counts the moments at which events ran meanwhile, with no modal dialog about, while
/// the command still had to do what `pending` tells.
inline int momentsWhile(const std::function<bool()>& pending, const std::function<void()>& command)
{
    int moments = 0;
    QTimer ticks;
    ticks.callOnTimeout([&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool asking = std::ranges::any_of(
            windows, [](const QWidget* w) { return w->inherits("QDialog") && w->isModal(); });
        moments += !asking && pending();
    });
    ticks.start(0);
    command();
    return moments;
}

/// While it lives, writing stops part of the way into any file as long as a true-colour icon.
class NearlyFullDisk {
public:
    NearlyFullDisk()
    {
        constexpr rlim_t room = 3000;
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~NearlyFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace support
