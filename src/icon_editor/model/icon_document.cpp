// Keeps the canvas and the two stacks of its history in step.

#include "icon_editor/model/icon_document.h"

namespace icon_editor {

namespace {

void moveNewest(std::vector<QImage>& from, std::vector<QImage>& to)
{
    to.push_back(std::move(from.back()));
    from.pop_back();
}

} // namespace

void IconDocument::begin(const QImage& picture, const QString& path)
{
    markSaved(picture, path);
    SaveUndoIcon();
    Q_EMIT begun();
}

void IconDocument::replace(const QImage& picture, const QString& path)
{
    ClearUndoRedo();
    begin(picture, path);
}

void IconDocument::markSaved(const QImage& picture, const QString& path)
{
    canvas_ = canvasOf(picture);
    path_ = path;
    IconModified = false;
    Q_EMIT changed();
}

void IconDocument::showInstead(const QImage& picture)
{
    canvas_ = canvasOf(picture);
    Q_EMIT changed();
}

void IconDocument::draw(const QImage& canvas)
{
    canvas_ = canvas;
    IconModified = true;
    Q_EMIT changed();
}

void IconDocument::commit(const QImage& canvas)
{
    draw(canvas);
    SaveUndoIcon();
}

void IconDocument::SaveUndoIcon()
{
    UndoStack.push_back(canvas_);
    offersUndo_ = canUndo();
    Q_EMIT changed();
}

void IconDocument::UndoEdit()
{
    if (!canUndo())
        return;
    moveNewest(UndoStack, RedoStack);
    offersUndo_ = canUndo();
    draw(UndoStack.back());
}

void IconDocument::RedoEdit()
{
    if (!canRedo())
        return;
    moveNewest(RedoStack, UndoStack);
    offersUndo_ = canUndo();
    draw(UndoStack.back());
}

void IconDocument::withholdUndo()
{
    offersUndo_ = false;
    Q_EMIT changed();
}

void IconDocument::ClearUndoRedo()
{
    UndoStack.clear();
    RedoStack.clear();
}

} // namespace icon_editor
