// The icon being edited: its canvas, its file, its history and whether it has been changed.
#pragma once

#include "icon_editor/model/canvas.h"

#include <QObject>

#include <vector>

namespace icon_editor {

/// It outlives the editor's window, so that the history is still there when the window opens again.
/// Pictures given to it as a whole may be of any format and size: see canvasOf.
class IconDocument : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QImage& canvas() const { return canvas_; }

    /// What the window shows as the icon's file: a full path, "Untitled" or nothing.
    const QString& path() const { return path_; }

    bool isModified() const { return IconModified; }
    void markModified() { IconModified = true; }
    void markUnmodified() { IconModified = false; }

    /// Begins on another icon, unmodified, on top of the history so far.
    void begin(const QImage& picture, const QString& path);

    /// Begins on another icon, unmodified, as the only entry of the history.
    void replace(const QImage& picture, const QString& path);

    /// Shows the path over an empty canvas while the file's picture is still to come, unmodified. The history
    /// stays as it is.
    void awaitPicture(const QString& path) { markSaved(emptyCanvas(), path); }

    /// Shows another picture on the canvas for a while, as no edit: the path, the mark and the history stay.
    void showInstead(const QImage& picture);

    /// The icon has been saved, and its file holds this picture. The history stays as it is.
    void markSaved(const QImage& picture, const QString& path);

    /// Changes the canvas in the course of an edit that SaveUndoIcon will end.
    void draw(const QImage& canvas);

    /// A whole edit: changes the canvas and pushes it.
    void commit(const QImage& canvas);

    /// Pushes the canvas as the newest undo entry. What was undone can still be redone afterwards.
    void SaveUndoIcon();

    /// The oldest entry is the picture that editing began with, and is never taken off.
    bool canUndo() const { return UndoStack.size() > 1; }
    bool canRedo() const { return !RedoStack.empty(); }

    void UndoEdit();
    void RedoEdit();

    /// Whether the window's Undo button is offered: canUndo() as it was at the last push, undo or redo,
    /// unless withholdUndo() has been called since.
    bool offersUndo() const { return offersUndo_; }

    /// Takes the Undo button away until the next push, undo or redo. The entries below the newest stay,
    /// and the Edit menu still reaches them.
    void withholdUndo();

    /// The icon is about to be given up, whether or not another takes its place: the tools let go of their
    /// selection and of any piece that waits to be dropped.
    void putToolsDown() { Q_EMIT toolsPutDown(); }

Q_SIGNALS:
    /// The canvas, the path or the history is different.
    void changed();

    /// Another icon has taken the place of the one being edited.
    void begun();

    /// The tools are to let go of what they hold.
    void toolsPutDown();

private:
    void ClearUndoRedo();

    QImage canvas_ = emptyCanvas();
    QString path_;
    bool IconModified = false;
    bool offersUndo_ = false;
    std::vector<QImage> UndoStack;
    std::vector<QImage> RedoStack;
};

} // namespace icon_editor
