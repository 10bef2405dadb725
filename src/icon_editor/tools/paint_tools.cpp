// What the pencil, the eraser, the flood fill and the text tool do to the icon.

#include "icon_editor/tools/paint_tools.h"

#include "icon_editor/model/icon_document.h"

namespace icon_editor {

void Pencil::drag(IconDocument& icon, Touch touch)
{
    QImage canvas = icon.canvas();
    if (isInsideCell(touch.point))
        canvas.setPixel(touch.cell(), touch.colour);
    icon.draw(canvas);
}

Tool::Sequel Pencil::release(IconDocument& icon, Touch)
{
    icon.SaveUndoIcon();
    return Sequel::sameTool;
}

void Eraser::drag(IconDocument& icon, Touch touch)
{
    Pencil::drag(icon, {touch.point, transparentColour});
}

void FloodTool::press(IconDocument& icon, Touch touch)
{
    icon.commit(withFlood(icon.canvas(), touch.cell(), touch.colour));
}

void TextTool::press(IconDocument& icon, Touch touch)
{
    // A text's box has blank pixels before and above its letters.
    constexpr QPoint margin(1, 2);
    const std::optional<Lettering> lettering = prompts_.askForText(touch.colour);
    icon.commit(lettering ? withText(icon.canvas(), touch.cell() - margin, *lettering, touch.colour)
                          : icon.canvas());
}

} // namespace icon_editor
