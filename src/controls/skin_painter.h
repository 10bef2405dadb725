// What the skinned controls are painted with.
#pragma once

#include <QPainter>

namespace controls {

/// The colour that lies this share of the way from one colour to the other.
QColor mix(const QColor& from, const QColor& to, double share);

/// A gradient that runs from the top of whatever it fills to the bottom.
QBrush downward(const QGradientStops& stops);

/// A smoothing painter that keeps straight edges on whole screen pixels, whatever the screen's scale.
class SkinPainter : public QPainter {
public:
    explicit SkinPainter(QWidget* control);

    /// The thinnest line that still looks one pixel wide.
    double hairline() const;

    /// The area shrunk to whole screen pixels, and then by a number of hairlines all round.
    QRectF snapped(const QRectF& area, int inset = 0) const;

    void fillRounded(const QRectF& area, double radius, const QBrush& brush);

    /// Draws a hairline just inside the area.
    void outline(const QRectF& area, double radius, const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
};

} // namespace controls
