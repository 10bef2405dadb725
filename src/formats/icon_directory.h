// The layout of the directory with which ICO and CUR files begin.
#pragma once

#include <QtGlobal>

namespace formats {

enum class IconFileType : quint16 { icon = 1, cursor = 2 };

inline constexpr int iconTypeOffset = 2;
inline constexpr int iconDirectoryLength = 6;

/// One entry per image follows the directory.
inline constexpr int iconEntryLength = 16;

/// Where a cursor's entry has its hotspot, and an icon's has planes and bit count.
inline constexpr int entryHotspotOffset = 4;

/// The side of the icons that the suite writes, and prefers among those it reads.
inline constexpr int iconSide = 32;

} // namespace formats
