// The chosen tool and the two paint colours, and the way from the mouse in the view to them.
#pragma once

#include "icon_editor/tools/tool.h"

#include <QObject>

#include <memory>

namespace icon_editor {

enum class ToolKind {
    none,
    pencil,
    eraser,
    line,
    flood,
    ellipse,
    filledEllipse,
    rectangle,
    filledRectangle,
    text,
    region,
};

/// Takes up the pencil whenever the document begins on another icon. Points are in view pixels.
class Workbench : public QObject {
    Q_OBJECT

public:
    Workbench(IconDocument& icon, Prompts& prompts);

    IconDocument& icon() const { return icon_; }

    ToolKind tool() const { return kind_; }
    Overlay overlay() const { return tool_ ? tool_->overlay() : Overlay{}; }

    /// Drops the selection and any pending piece, even when that tool is chosen already.
    void choose(ToolKind kind);
    void ResetTools() { choose(ToolKind::none); }

    /// The left button alone has the left colour; every other, or several at once, the right colour.
    QRgb colour(Qt::MouseButtons buttons) const;
    void setColour(Qt::MouseButton button, QRgb colour);

    /// As setColour, for a colour that is meant to be painted with next: the eraser becomes the pencil.
    void paintWith(Qt::MouseButton button, QRgb colour);

    /// The next press takes its colour from the view instead of working the tool.
    void awaitColourPick() { PickerOn = true; }

    /// Puts the tools down. The next press turns its colour transparent all over the icon.
    void awaitTransparentPick();
    bool awaitsTransparentPick() const { return ChgPixWaiting; }

    void press(QPoint point, Qt::MouseButton button);
    void move(QPoint point, Qt::MouseButtons buttons);
    void release(QPoint point, Qt::MouseButton button);

    /// These two end the selection, which must exist, and return its pixels.
    QImage copySelection();
    QImage cutSelection();

    /// Lays a picture that fits the canvas on the view, for the user to move and drop. A null picture ends
    /// the selection and the tool for one that is still being imported.
    void paste(const QImage& picture);

    /// The import of the piece has been closed: the selection starts afresh, unless another tool or another
    /// piece has been taken up meanwhile.
    void giveUpPiece();

Q_SIGNALS:
    /// The tool, its overlay or a paint colour is different.
    void changed();

    /// A tool has been taken up afresh, or all have been put down.
    void toolsReset();

private:
    void takeUp(ToolKind kind, std::unique_ptr<Tool> tool);

    IconDocument& icon_;
    Prompts& prompts_;
    ToolKind kind_ = ToolKind::none;
    std::unique_ptr<Tool> tool_;
    bool pressed_ = false;
    bool awaitsPiece_ = false;
    bool PickerOn = false;
    bool ChgPixWaiting = false;
    QRgb leftColour_ = qRgb(255, 0, 0);
    QRgb rightColour_ = qRgb(255, 255, 0);
};

} // namespace icon_editor
