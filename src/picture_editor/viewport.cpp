#include "picture_editor/viewport.h"

#include "controls/layout.h"
#include "picture_editor/picture_box.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace picture_editor {
namespace {

constexpr int barThickness = 16;
constexpr double pagesPerPicture = 10;
constexpr int wheelUnitsPerPixel = 2;
constexpr QColor surround(222, 226, 232);

void resetBar(QScrollBar& bar, int pictureLength, int viewLength)
{
    const int hidden = std::max(pictureLength - (viewLength - barThickness), 0);
    bar.setValue(0);
    bar.setRange(0, hidden);
    bar.setPageStep(int(std::lrint(pictureLength / pagesPerPicture)));
    bar.setEnabled(hidden > 0);
}

} // namespace

Viewport::Viewport(effects::EditState& state, QWidget* parent)
    : QWidget(parent), Pic1(new PictureBox(state, this)), HS1(addBar("HS1", Qt::Horizontal)),
      VS1(addBar("VS1", Qt::Vertical)), Dummy(controls::place<QWidget>(this, "Dummy", {})), textPreview_(Pic1)
{
    setObjectName("PicX");
    setBackgroundRole(QPalette::Dark);
    controls::setBackColour(*this, surround);
    Dummy->setBackgroundRole(QPalette::Window);
    Dummy->setAutoFillBackground(true);
}

void Viewport::ResetPictureView()
{
    resetBar(*HS1, Pic1->width(), width());
    resetBar(*VS1, Pic1->height(), height());
}

void Viewport::resizeEvent(QResizeEvent*)
{
    const QSize room = size() - QSize(barThickness, barThickness);
    HS1->setGeometry(0, room.height(), room.width(), barThickness);
    VS1->setGeometry(room.width(), 0, barThickness, room.height());
    Dummy->setGeometry(room.width(), room.height(), barThickness, barThickness);
    ResetPictureView();
}

void Viewport::wheelEvent(QWheelEvent* event)
{
    QPoint step = event->angleDelta() / wheelUnitsPerPixel;
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        step = step.transposed();
    HS1->setValue(HS1->value() - step.x());
    VS1->setValue(VS1->value() - step.y());
}

QScrollBar* Viewport::addBar(const QString& name, Qt::Orientation orientation)
{
    auto* bar = controls::place<QScrollBar>(this, name, {}, orientation);
    bar->setBackgroundRole(QPalette::Window);
    bar->setAutoFillBackground(true);
    bar->setEnabled(false);
    connect(bar, &QScrollBar::valueChanged, this, [this] { Pic1->move(-HS1->value(), -VS1->value()); });
    return bar;
}

} // namespace picture_editor
