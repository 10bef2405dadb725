// The picture being edited, with its selection and its undo history.

#pragma once

#include "effects/engine/edges.h"
#include "effects/engine/effect.h"
#include "effects/engine/random_sequence.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

namespace effects {

enum class Phase {
    Reading,     ///< The effect has begun and reads the picture's colours.
    Adjusting,   ///< It works on them.
    Painting,    ///< It paints scaled copies, which has no status text.
    Done,        ///< The picture shows the result.
    OutOfMemory, ///< The effect was given up; picture and history are as they were.
};

/// What the editor window and the effect dialogs share. A picture is never changed in place, so keeping one
/// (as a snapshot, or as a dialog's `SavedImage`) costs nothing, and it may be painted while an effect runs.
class EditState : public QObject {
    Q_OBJECT

public:
    static constexpr int undoSlots = 5;

    /// States that share a sequence go on where the last effect of any of them left it.
    explicit EditState(std::shared_ptr<RandomSequence> random = std::make_shared<RandomSequence>());

    /// Null while no picture is open.
    const QImage& picture() const { return picture_; }
    /// Shows another picture, or puts a kept one back. The selection and the history stay.
    void setPicture(QImage picture);

    bool hasSelection() const { return selection_.has_value(); }
    /// Left, top, width and height as the frame and the readout show them. Without a selection they are
    /// 0, 0 and one less than the picture's size.
    QRect selection() const;
    /// The selection as the effects see it: right is left + width, and is included.
    Edges edges() const;
    /// Makes a selection, which may have no extent or reach outside the picture.
    void UpdateSelection(const QRect& frame);
    void ClearSelection();

    /// The snapshots, newest first.
    const std::vector<QImage>& UndoPictures() const { return history_; }
    int UndoDepth() const { return int(history_.size()); }
    void SaveUndoPicture();
    /// Does nothing when the history is empty.
    void UndoLastEffect();
    void ClearUndoHistory();

    /// Runs an effect and enters it in the history. False if there is no picture or memory ran out.
    bool apply(const Effect& effect, const Values& values = {});
    /// Shows what an effect makes of `saved`, leaving the history alone. False as for apply().
    bool preview(const QImage& saved, const Effect& effect, const Values& values);
    /// Keeps the picture now showing, with `saved` as the undo step that leads back from it.
    void keepPreview(const QImage& saved);

Q_SIGNALS:
    void pictureChanged();
    void selectionChanged();
    void historyChanged();
    /// Follows the changes of picture and history that an undo makes.
    void undone();
    /// A receiver that lets events run must keep user input out, since the effect is still under way.
    void phaseChanged(effects::Phase phase);
    /// Sent as a pass gets going, and from then on as often as the eye can follow.
    void progressChanged(int percent);

private:
    bool run(const QImage& source, const Effect& effect, const Values& values, int undoSteps);
    Edit BeginEffect(const QImage& source, Opening opening);
    void EndEffect(QImage result);
    void pushUndoPicture(QImage snapshot);

    QImage picture_;
    std::optional<QRect> selection_;
    std::vector<QImage> history_;
    std::shared_ptr<RandomSequence> random_;
};

} // namespace effects
