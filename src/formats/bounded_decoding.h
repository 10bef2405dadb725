// The loaders for files that the user names: each runs in the decoder process, bounded in time and memory by
// the system, and gives what the loader of the same name gives in this process. A decode that runs out of
// time or memory is refused as too large, and one that ends the process any other way as damaged.
#pragma once

#include "formats/animated_cursor.h"
#include "formats/icon_reader.h"
#include "formats/load_result.h"

#include <QByteArrayList>
#include <QColor>
#include <QString>

namespace formats::bounded {

LoadResult loadPicture(const QString& path, QColor background = Qt::white);
LoadResult loadPictureWithAlpha(const QString& path);
Icon loadIcon(const QString& path);
IconFile loadIconFile(const QString& path);
AnimatedCursor loadAnimatedCursor(const QString& path);

/// An animated cursor's file, or the reason why there is none.
struct EncodedAnimation {
    QByteArray bytes; ///< Empty unless `error` is `none`.
    LoadError error = LoadError::none;

    explicit operator bool() const { return error == LoadError::none; }
};

/// As formats::encodeAnimatedCursor, which decodes each frame to check it. Frames that are not all sound
/// cursors or icons are damaged.
EncodedAnimation encodeAnimatedCursor(const QByteArrayList& frames, quint32 rate);

} // namespace formats::bounded
