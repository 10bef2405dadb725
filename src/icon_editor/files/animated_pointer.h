// Shows an animated cursor as the mouse pointer, all over the screen, until the next click.
#pragma once

#include "formats/animated_cursor.h"

#include <QTimer>

class QWidget;

namespace icon_editor {

/// While it plays, its window holds the mouse. The click that ends it does nothing else.
class AnimatedPointer : public QObject {
    Q_OBJECT

public:
    explicit AnimatedPointer(QWidget& window);
    ~AnimatedPointer() override;

    /// A file that is no sound animated cursor plays as no pointer at all.
    void play(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStep(qsizetype index);
    void stop();

    QWidget& window_;
    formats::AnimatedCursor TestCursor;
    bool TestRunning = false;
    qsizetype step_ = 0;
    QTimer timer_;
};

} // namespace icon_editor
