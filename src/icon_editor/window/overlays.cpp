// Paints the sketch of a drag and the marching frame.

#include "icon_editor/window/overlays.h"

#include <QPainter>

namespace icon_editor {

using namespace std::chrono_literals;

SketchLayer::SketchLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SketchLayer::setSketch(const std::optional<Sketch>& sketch)
{
    sketch_ = sketch.value_or(Sketch{});
    setVisible(sketch.has_value());
    update();
}

void SketchLayer::paintEvent(QPaintEvent*)
{
    const QColor colour(sketch_.colour);
    const QRectF box = QRectF(sketch_.extent.p1(), sketch_.extent.p2()).normalized();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, cellSide, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    if (sketch_.filling == Filling::solid)
        painter.setBrush(colour);
    switch (sketch_.kind) {
    case Sketch::Kind::line:
        return painter.drawLine(sketch_.extent);
    case Sketch::Kind::rectangle:
        return painter.drawRect(box);
    case Sketch::Kind::ellipse:
        return painter.drawEllipse(box);
    }
}

MarchingFrame::MarchingFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Timer1.setInterval(500ms);
    Timer1.callOnTimeout(this, [this] {
        dotted_ = !dotted_;
        update();
    });
}

void MarchingFrame::paintEvent(QPaintEvent*)
{
    // A thinner line would be lost among the grid lines.
    QPen pen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap);
    pen.setDashPattern(dotted_ ? QList<qreal>{2, 2} : QList<qreal>{5, 2, 2, 2});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace icon_editor
