#include "picture_editor/selection_frame.h"

#include <QPainter>

#include <array>

namespace picture_editor {
namespace {

using namespace std::chrono_literals;

constexpr auto colourStep = 100ms;
constexpr std::array BorderRamp = {0x20, 0x40, 0x60, 0x80, 0xA0, 0xC0, 0xE0, 0xFF,
                                   0xE0, 0xC0, 0xA0, 0x80, 0x60, 0x40, 0x20, 0x00};

} // namespace

SelectionFrame::SelectionFrame(QWidget* picture) : QWidget(picture)
{
    setObjectName("Shape1");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    Timer1.callOnTimeout(this, &SelectionFrame::nextColour);
}

void SelectionFrame::showEvent(QShowEvent*)
{
    Timer1.start(colourStep);
}

void SelectionFrame::hideEvent(QHideEvent*)
{
    Timer1.stop();
}

void SelectionFrame::paintEvent(QPaintEvent*)
{
    const int grey = BorderRamp[BorderRampIndex];
    QPen dots(QColor(grey, grey, grey), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dots.setDashPattern({3, 3});

    QPainter painter(this);
    painter.setPen(dots);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void SelectionFrame::nextColour()
{
    BorderRampIndex = (BorderRampIndex + 1) % BorderRamp.size();
    update(QRegion(rect()) - rect().adjusted(2, 2, -2, -2));
}

} // namespace picture_editor
