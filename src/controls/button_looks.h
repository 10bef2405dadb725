// The ready-made looks of the skinned push button.
#pragma once

#include <QRect>

namespace controls {

class SkinPainter;

inline constexpr int buttonLookCount = 26;

enum class ButtonState { Normal, Pressed, Disabled, Hot, Focused };

/// Paints a button's face, without its caption, over the whole area.
void DrawButton(SkinPainter& painter, const QRect& area, int look, ButtonState state);

/// Paints the dotted line of a button that holds the focus, in a colour that shows on that look.
void DrawFocus(SkinPainter& painter, const QRect& area, int look);

} // namespace controls
