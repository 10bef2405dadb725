// Writes and reads ANI files: RIFF forms of type "ACON" whose frames are cursor or icon files.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPoint>

#include <chrono>

namespace formats {

/// Shows each frame once, in order, for `rate` sixtieths of a second.
/// Empty unless there are frames and each is a sound cursor or icon file (see decodeIcon).
QByteArray encodeAnimatedCursor(const QByteArrayList& frames, quint32 rate);

/// As encodeAnimatedCursor, of frames found sound already, which it takes as they are. Frames that are
/// the only ones that hold their bytes are let go as they are put in, so that the bytes are held once.
QByteArray assembleAnimatedCursor(QByteArrayList frames, quint32 rate);

/// The length of the file that assembleAnimatedCursor makes of frames of these lengths.
qint64 animatedCursorLength(const QList<qint64>& frameLengths);

struct AnimatedCursor {
    struct Step {
        QImage picture; ///< Format_ARGB32.
        QPoint hotspot;
        std::chrono::milliseconds duration; ///< From a sixtieth of a second to a day, so it suits a QTimer.
    };

    QList<Step> steps; ///< In playing order; at least one unless there is an error.
    LoadError error = LoadError::none;

    explicit operator bool() const { return error == LoadError::none; }
};

/// The animated cursor of the regular file open for reading at `descriptor`.
AnimatedCursor loadAnimatedCursorFrom(int descriptor);
/// As loadAnimatedCursorFrom, of bytes already read.
AnimatedCursor decodeAnimatedCursor(QByteArrayView bytes);

} // namespace formats
