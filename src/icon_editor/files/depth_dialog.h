// The choice of the colour depth at which an icon is saved.
#pragma once

#include <optional>

class QWidget;

namespace shell {
struct Session;
}

namespace icon_editor {

inline constexpr int blackAndWhiteDepth = 1;
inline constexpr int trueColourDepth = 24;

/// Runs `Form2` modally and returns the bits per pixel, or nothing after Cancel.
std::optional<int> chooseSaveDepth(const shell::Session& session, QWidget* parent, int proposedDepth);

} // namespace icon_editor
