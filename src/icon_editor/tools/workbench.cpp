// Hands each press, drag and release to whatever waits for it.

#include "icon_editor/tools/workbench.h"

#include "icon_editor/model/icon_document.h"
#include "icon_editor/tools/paint_tools.h"
#include "icon_editor/tools/region_tools.h"
#include "icon_editor/tools/shape_tools.h"

#include <utility>

namespace icon_editor {
namespace {

std::unique_ptr<Tool> makeTool(ToolKind kind, Prompts& prompts)
{
    switch (kind) {
    case ToolKind::none:
        break;
    case ToolKind::pencil:
        return std::make_unique<Pencil>();
    case ToolKind::eraser:
        return std::make_unique<Eraser>();
    case ToolKind::line:
        return std::make_unique<LineTool>();
    case ToolKind::flood:
        return std::make_unique<FloodTool>();
    case ToolKind::ellipse:
        return std::make_unique<EllipseTool>(Filling::outline);
    case ToolKind::filledEllipse:
        return std::make_unique<EllipseTool>(Filling::solid);
    case ToolKind::rectangle:
        return std::make_unique<RectangleTool>(Filling::outline);
    case ToolKind::filledRectangle:
        return std::make_unique<RectangleTool>(Filling::solid);
    case ToolKind::text:
        return std::make_unique<TextTool>(prompts);
    case ToolKind::region:
        return std::make_unique<RegionTool>(prompts);
    }
    return nullptr;
}

/// What a press does while a colour is awaited that is to turn transparent: the line, the shapes, the rubber
/// band and a pasted piece work as usual and the wait goes on. The text and the flood fill work first and
/// then give the colour that they leave under the mouse.
enum class PickOrder { toolOnly, toolThenPick, pickOnly };

PickOrder pickOrder(ToolKind kind, const Overlay& overlay)
{
    switch (kind) {
    case ToolKind::none:
    case ToolKind::pencil:
    case ToolKind::eraser:
        return PickOrder::pickOnly;
    case ToolKind::text:
    case ToolKind::flood:
        return PickOrder::toolThenPick;
    case ToolKind::region:
        return overlay.selection.isEmpty() ? PickOrder::toolOnly : PickOrder::pickOnly;
    default:
        return PickOrder::toolOnly;
    }
}

} // namespace

Workbench::Workbench(IconDocument& icon, Prompts& prompts) : icon_(icon), prompts_(prompts)
{
    connect(&icon, &IconDocument::begun, this, [this] { choose(ToolKind::pencil); });
    connect(&icon, &IconDocument::toolsPutDown, this, &Workbench::ResetTools);
}

void Workbench::choose(ToolKind kind)
{
    takeUp(kind, makeTool(kind, prompts_));
}

void Workbench::takeUp(ToolKind kind, std::unique_ptr<Tool> tool)
{
    kind_ = kind;
    tool_ = std::move(tool);
    pressed_ = false;
    awaitsPiece_ = false;
    if (kind == ToolKind::region)
        PickerOn = false;
    Q_EMIT toolsReset();
    Q_EMIT changed();
}

QRgb Workbench::colour(Qt::MouseButtons buttons) const
{
    return buttons == Qt::LeftButton ? leftColour_ : rightColour_;
}

void Workbench::setColour(Qt::MouseButton button, QRgb colour)
{
    (button == Qt::LeftButton ? leftColour_ : rightColour_) = colour;
    Q_EMIT changed();
}

void Workbench::paintWith(Qt::MouseButton button, QRgb colour)
{
    setColour(button, colour);
    if (kind_ == ToolKind::eraser)
        choose(ToolKind::pencil);
}

void Workbench::awaitTransparentPick()
{
    ChgPixWaiting = true;
    ResetTools();
}

void Workbench::press(QPoint point, Qt::MouseButton button)
{
    if (std::exchange(PickerOn, false))
        return paintWith(button, viewColourAt(icon_.canvas(), point));

    const PickOrder order = ChgPixWaiting ? pickOrder(kind_, overlay()) : PickOrder::toolOnly;
    if (tool_ && order != PickOrder::pickOnly) {
        pressed_ = true;
        tool_->press(icon_, {point, colour(button)});
    }
    if (order != PickOrder::toolOnly) {
        ChgPixWaiting = false;
        icon_.commit(withoutColour(icon_.canvas(), viewColourAt(icon_.canvas(), point)));
        choose(ToolKind::pencil);
    }
}

void Workbench::move(QPoint point, Qt::MouseButtons buttons)
{
    if (!pressed_ || buttons == Qt::NoButton)
        return;
    tool_->drag(icon_, {point, colour(buttons)});
    Q_EMIT changed();
}

void Workbench::release(QPoint point, Qt::MouseButton button)
{
    if (!std::exchange(pressed_, false))
        return;
    if (tool_->release(icon_, {point, colour(button)}) == Tool::Sequel::selectAfresh)
        choose(ToolKind::region);
    Q_EMIT changed();
}

QImage Workbench::copySelection()
{
    const QImage piece = icon_.canvas().copy(overlay().selection);
    icon_.SaveUndoIcon();
    choose(ToolKind::region);
    return piece;
}

QImage Workbench::cutSelection()
{
    const QRect selection = overlay().selection;
    const QImage piece = icon_.canvas().copy(selection);
    icon_.commit(withRectangle(icon_.canvas(), selection, Filling::solid, transparentColour));
    choose(ToolKind::region);
    return piece;
}

void Workbench::paste(const QImage& picture)
{
    icon_.markModified();
    takeUp(ToolKind::region, std::make_unique<PieceTool>(flattened(picture)));
    awaitsPiece_ = picture.isNull();
}

void Workbench::giveUpPiece()
{
    if (awaitsPiece_)
        choose(ToolKind::region);
}

} // namespace icon_editor
