// The picture that a metafile is played onto. It bounds where, and for how long, a file can make Qt paint.
#pragma once

#include "formats/wmf/state.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <set>

namespace formats::wmf {

class Canvas {
public:
    /// Both must outlive the canvas, which follows `state` as it changes.
    Canvas(QImage& picture, const State& state);

    /// From logical units to pixels.
    QTransform mapping() const;
    QRect pixelsOf(const QRectF& logical) const;

    QSize size() const;

    /// The pixels that may be painted now.
    QRegion clip() const;

    void drawLine(const QPainterPath& logical);
    void drawShape(const QPainterPath& logical);
    void fill(const QRect& pixels, const QBrush& brush);

    /// With smooth edges, for text.
    void fillOutline(const QPainterPath& pixels, const QColor& colour, const QRegion& within);

    /// A negative size of `logical` mirrors the bitmap.
    void drawBitmap(const QImage& bitmap, const QRectF& logical, QPainter::CompositionMode mode);

    /// A few bytes can ask for hours of painting, so all work is paid for from a budget, in units of about a
    /// nanosecond of one core. A file that overdraws it is refused as too complex to draw.
    void spend(double work);

    /// Whether `work` can still be paid for, for what may be left out instead.
    bool canAfford(double work) const;

    /// Looking up a face takes up to milliseconds when the system lacks it, so each is paid for on first use.
    void useFace(const QFont& face);

private:
    void begin(const QRegion& within, const QRectF& touched, double workPerPixel = 1);
    void paint(QPainterPath pixels, const QPen& pen, const QBrush& brush, const QRegion& within,
               bool smooth = false);
    QPen penInPixels() const;
    /// Pens and brushes that mix with the picture need something to mix with: where nothing is drawn yet, the
    /// page is white.
    void showPage();

    QRect area_;
    const State& state_;
    QPainter painter_;
    double budget_;
    std::set<QString> facesUsed_;
    bool pageShown_ = false;
};

} // namespace formats::wmf
