// The colours that the editor's panels share.
#pragma once

#include <QColor>

namespace picture_editor {

/// Readouts and links.
inline constexpr QColor inkColour(0, 0, 192);

/// Lies under text, to keep it readable over any background picture that the user chooses.
inline constexpr QColor veilColour(255, 255, 255, 200);

} // namespace picture_editor
