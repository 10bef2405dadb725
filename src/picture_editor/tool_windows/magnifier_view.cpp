#include "picture_editor/tool_windows/magnifier_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace picture_editor {
namespace {

constexpr int tickMs = 50;
constexpr int refreshAtRestMs = 250;
constexpr float leastZoomWithGrid = 3;
constexpr QPoint crossCentre(132, 80);
constexpr int crossArm = 8;

/// A magnification along one axis.
struct Span {
    int start;
    int source;
    int destination;
};

Span magnifySpan(int pointer, int view, double zoom)
{
    const int start = pointer - int(view / 2.0 / zoom);
    const int cells = int(view / zoom);
    const int covered = int(zoom * cells);
    if (covered < view)
        return {start, cells + 1, int(std::lrint(covered + zoom))};
    return {start, cells, covered};
}

QBrush CreateCheckerBrush(QRgb even, QRgb odd)
{
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.fill(even);
    pattern.setPixel(1, 0, odd);
    pattern.setPixel(0, 1, odd);
    return pattern;
}

} // namespace

Magnification magnify(QPoint pointer, QSize view, float zoom)
{
    const Span x = magnifySpan(pointer.x(), view.width(), zoom);
    const Span y = magnifySpan(pointer.y(), view.height(), zoom);
    return {{x.start, y.start, x.source, y.source}, {x.destination, y.destination}};
}

MagnifierView::MagnifierView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    tmrZoom.setObjectName("tmrZoom");
    tmrZoom.setInterval(tickMs);
    connect(&tmrZoom, &QTimer::timeout, this, &MagnifierView::tick);
}

void MagnifierView::setZoom(int percent)
{
    ZoomFactor = float(percent) / 100;
    lastPointer_.reset();
}

void MagnifierView::setGrid(bool on)
{
    grid_ = on;
    update();
}

void MagnifierView::showEvent(QShowEvent*)
{
    lastPointer_.reset();
    tmrZoom.start();
}

void MagnifierView::hideEvent(QHideEvent*)
{
    tmrZoom.stop();
}

void MagnifierView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(QRect({}, copyShownAs_), copy_);
    if (grid_ && ZoomFactor >= leastZoomWithGrid)
        DrawZoomGrid(painter);
    drawCross(painter);
}

void MagnifierView::tick()
{
    ElapsedSinceDraw += tickMs;
    const QPoint pointer = QCursor::pos();
    if (pointer != lastPointer_ || ElapsedSinceDraw >= refreshAtRestMs) {
        DrawMagnifier(pointer);
        ElapsedSinceDraw = 0;
    }
    lastPointer_ = pointer;
}

void MagnifierView::DrawMagnifier(QPoint pointer)
{
    QScreen* const pointed = QGuiApplication::screenAt(pointer);
    if (!pointed)
        return;
    const auto [source, destination] = magnify(pointer - pointed->geometry().topLeft(), size(), ZoomFactor);
    copy_ = pointed->grabWindow(0, source.x(), source.y(), source.width(), source.height());
    copyShownAs_ = destination;
    update();
}

void MagnifierView::DrawZoomGrid(QPainter& painter) const
{
    const QBrush dotted = CreateCheckerBrush(qRgb(128, 128, 128), qRgb(192, 192, 192));
    for (float x = 0; x <= float(width()); x += ZoomFactor)
        painter.fillRect(int(x), 0, 1, height(), dotted);
    for (float y = 0; y <= float(height()); y += ZoomFactor)
        painter.fillRect(0, int(y), width(), 1, dotted);
}

void MagnifierView::drawCross(QPainter& painter) const
{
    painter.fillRect(crossCentre.x() - crossArm, crossCentre.y(), 2 * crossArm, 1, Qt::black);
    painter.fillRect(crossCentre.x(), crossCentre.y() - crossArm, 1, 2 * crossArm, Qt::black);
}

} // namespace picture_editor
