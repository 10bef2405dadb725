#include "picture_editor/design/invitation.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/captions.h"
#include "picture_editor/design/card.h"
#include "platform/artwork.h"
#include "platform/fonts.h"

namespace picture_editor {
namespace {

using controls::Image;
using controls::ImageButton;
using controls::place;
using platform::artwork;

constexpr int lifetimeMs = 7000;
constexpr QRect balloon(12, 0, 300, 74);
constexpr QRect tail(0, 72, 48, 26);

} // namespace

Invitation::Invitation(const Captions& captions, QPoint target, QWidget* parent) : QWidget(parent)
{
    QRect area = balloon.united(tail);
    area.moveBottomLeft(target);
    setGeometry(area);
    setMask(QRegion(balloon).united(tail));

    place<Image>(this, "Shape2", balloon, artwork("design/balloon"));
    place<Image>(this, "Line3", tail, artwork("design/balloon_tail"));
    place<Image>(this, "Line4", tail, artwork("design/balloon_tail_edge"));

    const auto* bulb = place<ImageButton>(this, "Image5", {24, 20, 32, 32}, artwork("design/invitation"),
                                          ImageButton::Face{}, ImageButton::Face{});
    connect(bulb, &ImageButton::clicked, this, &Invitation::HideTip);

    const auto addLine = [this](const QString& name, const QRect& line, const QFont& face) {
        auto* link = place<controls::Link>(this, name, line, QString());
        link->setFont(face);
        controls::setTextColour(*link, cardInk);
        connect(link, &controls::Link::clicked, this, &Invitation::accepted);
        return link;
    };
    captions.bind(addLine("Label9", {66, 10, 238, 20}, platform::verdana(10.5, QFont::Bold)),
                  "More intuitionistic!", "更加直观地编辑图片");
    captions.bind(addLine("Label11", {66, 33, 238, 36}, platform::verdana()),
                  "Click here to experience the intuitionistic operations",
                  "点这里感受更加直观、快速、方便的图片编辑操作");

    Timer4.setObjectName("Timer4");
    Timer4.setSingleShot(true);
    Timer4.setInterval(lifetimeMs);
    connect(&Timer4, &QTimer::timeout, this, &Invitation::HideTip);
}

} // namespace picture_editor
