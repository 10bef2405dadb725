// The keys that work a control.
#pragma once

#include <QKeyEvent>

namespace controls {

/// Either of the two Enter keys.
inline bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Enter or Space. A key that is held down counts once.
inline bool worksButton(const QKeyEvent& event)
{
    return (isEnter(event) || event.key() == Qt::Key_Space) && !event.isAutoRepeat();
}

} // namespace controls
