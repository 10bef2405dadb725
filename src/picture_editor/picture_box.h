// The edited picture on the screen, where the mouse draws the selection.
#pragma once

#include <QWidget>

#include <optional>

namespace effects {
class EditState;
}

namespace picture_editor {

class SelectionFrame;

/// As large as the picture, so that its coordinates are the picture's. Only what is in sight gets painted.
class PictureBox : public QWidget {
public:
    PictureBox(effects::EditState& state, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPicture();
    void showSelection();

    effects::EditState& state_;
    SelectionFrame* Shape1;
    /// Where the drag that is under way began.
    std::optional<QPoint> SelAnchor;
};

} // namespace picture_editor
