#include "picture_editor/selection_readout.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "effects/engine/edit_state.h"
#include "effects/engine/effect.h"
#include "picture_editor/captions.h"
#include "picture_editor/colours.h"
#include "platform/artwork.h"

namespace picture_editor {
namespace {

using controls::place;

constexpr QRect markerArea(0, 0, 15, 15);
constexpr int markerGap = 3;
constexpr int blanksBetweenPairs = 9;

/// A negative edge keeps its three digits after the minus sign: "-012".
QString figures(int first, int second)
{
    constexpr effects::Readout atLeastThreeDigits{3};
    return atLeastThreeDigits.text(first) + " X " + atLeastThreeDigits.text(second);
}

} // namespace

SelectionReadout::SelectionReadout(const effects::EditState& state, const Captions& captions, QWidget* parent)
    : QWidget(parent), state_(state), captions_(captions), Label4(place<controls::Label>(this, "Label4", {})),
      placeMarker_(
          place<controls::Image>(this, "Image21", markerArea, platform::artwork("picture_editor/place"))),
      sizeMarker_(
          place<controls::Image>(this, "Image22", markerArea, platform::artwork("picture_editor/size")))
{
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setWordWrap(false);
    controls::setTextColour(*Label4, inkColour);
    connect(&state_, &effects::EditState::selectionChanged, this, &SelectionReadout::refresh);
    captions_.follow(this, [this] { refresh(); });
}

void SelectionReadout::resizeEvent(QResizeEvent*)
{
    Label4->setGeometry(rect());
    refresh();
}

void SelectionReadout::refresh()
{
    const bool pictureIsOpen = !state_.picture().isNull();
    placeMarker_->setVisible(pictureIsOpen);
    sizeMarker_->setVisible(pictureIsOpen);
    if (!pictureIsOpen) {
        Label4->clear();
        return;
    }

    const QRect frame = state_.selection();
    const QString size = figures(frame.width(), frame.height());
    const QString line = figures(frame.x(), frame.y()) + QString(blanksBetweenPairs, ' ') + size;
    Label4->setText(captions_.session().lgT[shell::Text::selectionReadout] + '\n' + line);

    const QFontMetrics metrics = Label4->fontMetrics();
    const int lineWidth = metrics.horizontalAdvance(line);
    const QPoint first((width() - lineWidth) / 2 - markerArea.width() - markerGap,
                       metrics.size(0, Label4->text()).height() -
                           (metrics.height() + markerArea.height()) / 2);
    placeMarker_->move(first);
    sizeMarker_->move(first + QPoint(lineWidth - metrics.horizontalAdvance(size), 0));
}

} // namespace picture_editor
