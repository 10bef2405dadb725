// The balloon that invites the user to try design mode.
#pragma once

#include <QTimer>
#include <QWidget>

namespace picture_editor {

class Captions;

class Invitation : public QWidget {
    Q_OBJECT

public:
    /// The balloon's tail points at `target`, in the parent's coordinates.
    Invitation(const Captions& captions, QPoint target, QWidget* parent);

    /// From now on the balloon has seven seconds left.
    void startCountdown() { Timer4.start(); }
    void HideTip() { hide(); }

Q_SIGNALS:
    void accepted();

private:
    QTimer Timer4{this};
};

} // namespace picture_editor
