// A picture box in which one pixel of the picture is one logical pixel of the screen.
#pragma once

#include <QImage>
#include <QWidget>

namespace icon_editor {

/// Shows its picture from the top left, never smoothed, and reports the mouse in the picture's pixels.
/// While a button is held the pixel may lie outside the box.
class PixelBox : public QWidget {
    Q_OBJECT

public:
    PixelBox(const QColor& background, QWidget* parent);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

Q_SIGNALS:
    void pressed(QPoint pixel, Qt::MouseButton button);
    void moved(QPoint pixel, Qt::MouseButtons buttons);
    void released(QPoint pixel, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

/// Puts a named box at that place of its parent, with a thin line around it.
PixelBox* placeFramedBox(QWidget* parent, const QString& name, const QRect& area, const QColor& background);

} // namespace icon_editor
