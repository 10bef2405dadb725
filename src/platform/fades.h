// The two ways in which windows fade. Opacity shows only on a desktop with a compositor.
#pragma once

#include <QPoint>
#include <QTimer>

class QWidget;

namespace platform {

/// A splash's farewell: sixteen steps from nearly opaque to nearly gone.
class SplashFade : public QObject {
    Q_OBJECT

public:
    explicit SplashFade(QWidget& window);

    void start();

Q_SIGNALS:
    void finished();

private:
    void step();

    QWidget& window_;
    QTimer timer_;
    int FadeAlpha = 250;
};

/// A dialog that rises into view as it fades in, and sinks as it fades out.
class SlidingFade : public QObject {
    Q_OBJECT

public:
    explicit SlidingFade(QWidget& window);

    /// Puts the window, transparent, below the screen's centre and starts to raise it.
    void fadeIn();

    /// Stops a fade-in that still runs.
    void fadeOut();

    bool isFadingOut() const { return outTimer_.isActive(); }

Q_SIGNALS:
    void fadedOut();

private:
    void stepIn();
    void stepOut();

    QWidget& window_;
    QTimer inTimer_;
    QTimer outTimer_;
    int alpha_ = 0;
    QPoint place_;
};

} // namespace platform
