// Naming and placing the controls of a window.
#pragma once

#include <QWidget>

namespace controls {

/// The name of one member of a control array: "Command1(0)".
QString indexed(const QString& name, int index);

/// Makes a named control inside its parent, at a place given in pixels. The further arguments go to the
/// control's constructor, ahead of the parent.
template <class Control, class... Arguments>
Control* place(QWidget* parent, const QString& name, const QRect& area, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    control->setGeometry(area);
    return control;
}

/// Colours the widget's text; when disabled it is still greyed.
void setTextColour(QWidget& widget, const QColor& colour);

/// Fills the widget's background.
void setBackColour(QWidget& widget, const QColor& colour);

/// Adds `FCS`, a button out of sight that holds the focus while no visible control should show it.
QWidget* addFocusSink(QWidget* window);

} // namespace controls
