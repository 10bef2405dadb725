// Words the readouts, and shortens a path that is too long for its line.

#include "icon_editor/window/readouts.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "icon_editor/model/expanded_view.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"

#include <QPainter>
#include <QtMath>

namespace icon_editor {
namespace {

class PathLabel : public controls::Label {
public:
    using Label::Label;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(headingColour));
        painter.drawText(rect(), Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
    }
};

/// The colour as red + 256 x green + 65536 x blue, or -1 outside the picture.
int packedColourAt(const QImage& picture, QPoint point)
{
    if (!picture.valid(point))
        return -1;
    const QRgb colour = picture.pixel(point);
    return qRed(colour) | qGreen(colour) << 8 | qBlue(colour) << 16;
}

int cellNumber(int coordinate)
{
    return qFloor(coordinate / double{cellSide}) + 1;
}

} // namespace

Readouts::Readouts(const IconDocument& icon, QWidget* parent)
    : QWidget(parent), lblMsePos(addLabel(this, "lblMsePos", {0, 0, 122, 16})),
      lblRGB(addLabel(this, "lblRGB", {122, 0, 199, 16}, {}, LabelKind::note, Qt::AlignRight))
{
    auto* lblPath = controls::place<PathLabel>(this, "lblPath", {0, 22, 512, 18});
    connect(&icon, &IconDocument::changed, lblPath, [lblPath, &icon] { lblPath->setText(icon.path()); });
}

void Readouts::showColoursOf(PixelBox& box)
{
    connect(&box, &PixelBox::moved, this, [this, &box](QPoint point) {
        const int packed = packedColourAt(box.picture(), point);
        const QString form = "R %1 G %2 B %3   -   %4";
        lblRGB->setText(form.arg(packed % 256).arg(packed / 256 % 256).arg(packed / 65536).arg(packed));
    });
}

void Readouts::showCellsOf(PixelBox& view)
{
    connect(&view, &PixelBox::moved, this, [this](QPoint point) {
        lblMsePos->setText(
            QString("Mouse (X,Y) is %1,%2").arg(cellNumber(point.x())).arg(cellNumber(point.y())));
    });
}

} // namespace icon_editor
