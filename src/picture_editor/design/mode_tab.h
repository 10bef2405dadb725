// One of the two upright tabs that switch between the normal mode and design mode.
#pragma once

#include <QWidget>

namespace picture_editor {

class ModeTab : public QWidget {
    Q_OBJECT

public:
    /// Its three pictures are named `name` and 1 at rest, 2 under the pointer, and 3 while it is current.
    ModeTab(const QString& name, QPoint corner, QWidget* parent);

    void setText(const QString& text);
    void setCurrent(bool current);

Q_SIGNALS:
    /// The current tab cannot be chosen again.
    void chosen();

private:
    class Caption;

    QWidget* button_;
    QWidget* current_;
    Caption* caption_;
};

} // namespace picture_editor
