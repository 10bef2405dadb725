// The loaders for files that the user names: each decodes apart, in the decoder process, bounded in time and
// memory by the system. The file is opened here and only its descriptor goes to the decoder, which gives what
// the loader of the same name with "From" in place of "Apart" gives of it in this process. A file that cannot
// be opened is refused here, as missing or unreadable. A decode that runs out of time is refused as out of
// time, one that runs out of memory as out of memory, and one that ends the process any other way, or whose
// reply is not to be believed, as damaged.
#pragma once

#include "formats/animated_cursor.h"
#include "formats/icon_reader.h"
#include "formats/load_result.h"

#include <QByteArrayList>
#include <QColor>
#include <QString>

namespace formats {

LoadResult loadPictureApart(const QString& path, QColor background = Qt::white);
LoadResult loadPictureWithAlphaApart(const QString& path);
Icon loadIconApart(const QString& path);
/// The file's bytes, read here, once the decoder has found them a sound icon or cursor.
IconFile loadIconFileApart(const QString& path);
AnimatedCursor loadAnimatedCursorApart(const QString& path);

} // namespace formats
