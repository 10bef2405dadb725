// What every decoder in this folder shares: the size limits, and the way to give up on a file.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <new>

namespace formats {

inline constexpr int maxSide = 32767;
inline constexpr qint64 maxPixels = 256'000'000;

/// The longest file that a loader reads.
qint64 longestFile();

/// Thrown by the `read` functions, and caught by `attempt` before it can leave this folder.
struct Refusal {
    LoadError error;
};

inline void require(bool condition, LoadError otherwise = LoadError::damaged)
{
    if (!condition)
        throw Refusal{otherwise};
}

/// What `read` returns, or else an empty result of that type whose `error` says why it gave up.
template <typename Read>
auto attempt(Read read)
{
    decltype(read()) refused;
    try {
        return read();
    } catch (const Refusal& refusal) {
        refused.error = refusal.error;
    } catch (const std::bad_alloc&) {
        refused.error = LoadError::outOfMemory;
    }
    return refused;
}

/// The size that a file claims, if a picture may have it.
QSize checkedSize(qint64 width, qint64 height);

/// Passes on a picture that Qt has just made; it is null only if memory ran out.
QImage allocated(QImage picture);

/// The whole of the regular file open for reading at `descriptor`, which stays open. Nothing but its first
/// bytes is read unless `recognise` accepts them.
QByteArray readFile(int descriptor, bool (*recognise)(QByteArrayView start));

} // namespace formats
