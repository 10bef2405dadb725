// The plain buttons of the icon editor's dialogs.
#pragma once

#include "controls/layout.h"

#include <QPushButton>

namespace icon_editor {

/// The command is a function object, or a member function of the window.
template <class Window, class Command>
QPushButton* addButton(Window* window, const QString& name, const QRect& area, const QString& caption,
                       Command command)
{
    auto* button = controls::place<QPushButton>(window, name, area, caption);
    QObject::connect(button, &QPushButton::clicked, window, command);
    return button;
}

} // namespace icon_editor
