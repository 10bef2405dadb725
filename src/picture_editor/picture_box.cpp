#include "picture_editor/picture_box.h"

#include "effects/engine/edit_state.h"
#include "picture_editor/selection_frame.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace picture_editor {
namespace {

/// Halves, which a dense screen delivers all the time, go to the even neighbour.
QPoint rounded(QPointF point)
{
    return {int(std::lrint(point.x())), int(std::lrint(point.y()))};
}

/// The frame between two corners. It stops at the picture's outline, one beyond the last column and row.
QRect frameBetween(QPoint anchor, QPoint pointer, QSize picture)
{
    const int x = std::clamp(pointer.x(), 0, picture.width());
    const int y = std::clamp(pointer.y(), 0, picture.height());
    return {std::min(anchor.x(), x), std::min(anchor.y(), y), std::abs(x - anchor.x()),
            std::abs(y - anchor.y())};
}

} // namespace

PictureBox::PictureBox(effects::EditState& state, QWidget* parent)
    : QWidget(parent), state_(state), Shape1(new SelectionFrame(this))
{
    setObjectName("Pic1");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::ClickFocus);
    connect(&state_, &effects::EditState::pictureChanged, this, &PictureBox::showPicture);
    connect(&state_, &effects::EditState::selectionChanged, this, &PictureBox::showSelection);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, state_.picture());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SelAnchor = rounded(event->position());
        state_.UpdateSelection({*SelAnchor, QSize(0, 0)});
    } else if (event->button() == Qt::RightButton) {
        SelAnchor.reset();
        state_.ClearSelection();
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!SelAnchor || event->buttons() != Qt::LeftButton)
        return;
    const QPoint dragged = rounded(event->position() - *SelAnchor);
    state_.UpdateSelection(frameBetween(*SelAnchor, *SelAnchor + dragged, size()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SelAnchor.reset();
    if (state_.selection().isNull())
        state_.ClearSelection();
}

void PictureBox::showPicture()
{
    resize(state_.picture().size());
    update();
}

void PictureBox::showSelection()
{
    const QRect frame = state_.selection();
    Shape1->setGeometry({frame.topLeft(), frame.size().expandedTo({1, 1})});
    Shape1->setVisible(state_.hasSelection());
}

} // namespace picture_editor
