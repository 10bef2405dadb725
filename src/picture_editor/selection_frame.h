// The dotted frame around the selection.
#pragma once

#include <QTimer>
#include <QWidget>

namespace picture_editor {

/// While it is shown its colour runs from dark to white and back, so that it stands out on any picture.
class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* picture);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void nextColour();

    QTimer Timer1;
    std::size_t BorderRampIndex = 0;
};

} // namespace picture_editor
