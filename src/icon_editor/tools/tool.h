// What every tool of the icon editor is: something that a press, a drag and a release in the view work.
#pragma once

#include "icon_editor/model/expanded_view.h"
#include "icon_editor/model/shapes.h"

#include <QLine>

#include <optional>

namespace icon_editor {

class IconDocument;

/// Where the mouse is in the view, and the paint colour of its button.
struct Touch {
    QPoint point;
    QRgb colour;

    QPoint cell() const { return cellAt(point); }
};

/// The rough shape that follows a drag, in view pixels.
struct Sketch {
    enum class Kind { line, rectangle, ellipse };

    Kind kind;
    /// The line itself, or a diagonal of the shape's box.
    QLine extent;
    Filling filling;
    QRgb colour;
};

/// What a tool shows over the view without its being part of the icon.
struct Overlay {
    std::optional<Sketch> sketch = {};
    /// The marching frame, in view pixels; empty when there is none.
    QRect frame = {};
    /// The selected icon pixels; empty when there are none.
    QRect selection = {};
    /// A pasted piece that has not been dropped yet, and the icon pixel of its top left.
    QImage piece = {};
    QPoint pieceCorner = {};
    /// How often the piece has followed the mouse into another cell, each time over the view as it was
    /// when the piece came.
    int pieceSteps = 0;
};

/// What tools need of the user besides the mouse.
class Prompts {
public:
    /// Nothing when the user cancels.
    virtual std::optional<Lettering> askForText(QRgb colour) = 0;

    virtual void explainSelecting() = 0;

protected:
    ~Prompts() = default;
};

/// A tool is dragged and released only after it has been pressed.
class Tool {
public:
    enum class Sequel { sameTool, selectAfresh };

    virtual ~Tool() = default;

    virtual void press(IconDocument& icon, Touch touch) = 0;
    virtual void drag(IconDocument&, Touch) {}
    virtual Sequel release(IconDocument&, Touch) { return Sequel::sameTool; }

    virtual Overlay overlay() const { return {}; }
};

} // namespace icon_editor
