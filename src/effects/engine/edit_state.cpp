// The selection, the undo history and the frame in which every effect runs.

#include "effects/engine/edit_state.h"

#include "effects/engine/edit.h"

#include <new>
#include <utility>

namespace effects {

EditState::EditState(std::shared_ptr<RandomSequence> random) : random_(std::move(random)) {}

void EditState::setPicture(QImage picture)
{
    picture_ = std::move(picture);
    Q_EMIT pictureChanged();
}

QRect EditState::selection() const
{
    return selection_.value_or(QRect({0, 0}, (picture_.size() - QSize(1, 1)).expandedTo({0, 0})));
}

Edges EditState::edges() const
{
    const QRect frame = selection();
    return {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

void EditState::UpdateSelection(const QRect& frame)
{
    selection_ = frame;
    Q_EMIT selectionChanged();
}

void EditState::ClearSelection()
{
    selection_.reset();
    Q_EMIT selectionChanged();
}

void EditState::SaveUndoPicture()
{
    pushUndoPicture(picture_);
}

void EditState::UndoLastEffect()
{
    if (history_.empty())
        return;
    QImage snapshot = std::move(history_.front());
    history_.erase(history_.begin());
    setPicture(std::move(snapshot));
    Q_EMIT historyChanged();
    Q_EMIT undone();
}

void EditState::ClearUndoHistory()
{
    history_.clear();
    Q_EMIT historyChanged();
}

bool EditState::apply(const Effect& effect, const Values& values)
{
    return run(picture_, effect, values, effect.undoSteps);
}

bool EditState::preview(const QImage& saved, const Effect& effect, const Values& values)
{
    return run(saved, effect, values, 0);
}

void EditState::keepPreview(const QImage& saved)
{
    pushUndoPicture(saved);
}

bool EditState::run(const QImage& source, const Effect& effect, const Values& values, int undoSteps)
{
    if (source.isNull())
        return false;

    QImage result;
    try {
        Edit edit = BeginEffect(source, effect.opening);
        effect.procedure(edit, edges(), values);
        result = edit.result();
    } catch (const std::bad_alloc&) {
        Q_EMIT phaseChanged(Phase::OutOfMemory);
        return false;
    }

    for (int step = 0; step < undoSteps; ++step)
        SaveUndoPicture();
    EndEffect(std::move(result));
    return true;
}

Edit EditState::BeginEffect(const QImage& source, Opening opening)
{
    if (opening == Opening::Reading)
        Q_EMIT phaseChanged(Phase::Reading);
    else if (opening == Opening::Painting)
        Q_EMIT phaseChanged(Phase::Painting);

    const ProgressReport report = [this](int percent) { Q_EMIT progressChanged(percent); };
    Edit edit(source, *random_, opening == Opening::Silent ? nullptr : report);
    if (opening == Opening::Reading)
        Q_EMIT phaseChanged(Phase::Adjusting);
    return edit;
}

void EditState::EndEffect(QImage result)
{
    setPicture(std::move(result));
    Q_EMIT phaseChanged(Phase::Done);
}

void EditState::pushUndoPicture(QImage snapshot)
{
    if (UndoDepth() == undoSlots)
        history_.pop_back();
    history_.insert(history_.begin(), std::move(snapshot));
    Q_EMIT historyChanged();
}

} // namespace effects
