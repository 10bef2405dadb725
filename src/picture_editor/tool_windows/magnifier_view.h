// The magnifier's view: the screen around the mouse pointer, enlarged or reduced.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace picture_editor {

/// Which part of the screen is copied, and how large it is drawn.
struct Magnification {
    QRect source;
    QSize destination;

    bool operator==(const Magnification&) const = default;
};

/// Centres the view on the pointer, and fills it with whole cells of `zoom` pixels.
Magnification magnify(QPoint pointer, QSize view, float zoom);

/// Follows the pointer while it is shown. Out of sight it leaves the screen alone.
class MagnifierView : public QWidget {
    Q_OBJECT

public:
    explicit MagnifierView(QWidget* parent);

    void setZoom(int percent);
    void setGrid(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    void DrawMagnifier(QPoint pointer);
    void DrawZoomGrid(QPainter& painter) const;
    void drawCross(QPainter& painter) const;

    QTimer tmrZoom{this};
    float ZoomFactor = 1;
    bool grid_ = false;
    int ElapsedSinceDraw = 0;
    std::optional<QPoint> lastPointer_; ///< Nothing when the next tick must draw in any case.
    QPixmap copy_;
    QSize copyShownAs_;
};

} // namespace picture_editor
