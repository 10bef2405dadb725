// What reading a picture gives: the picture, or the reason why there is none.
#pragma once

#include <QImage>

namespace formats {

enum class LoadError {
    none,
    missing,
    unreadable,
    unknownFormat,
    unsupportedKind, ///< A format that is read, in a variant that is not, such as a 12-bit JPEG.
    damaged,
    tooLarge,   ///< Over the limits of size.
    tooLong,    ///< A file longer than any picture's.
    tooComplex, ///< A drawing whose painting would cost more than any picture of its size.
    outOfMemory,
    outOfTime, ///< The read was stopped for taking too long.
};

struct LoadResult {
    QImage picture; ///< Null unless `error` is `none`.
    LoadError error = LoadError::none;

    explicit operator bool() const { return !picture.isNull(); }
};

/// A sentence for a message box, in UTF-8.
struct Reason {
    const char* english;
    const char* chinese;
};

Reason describe(LoadError error);

} // namespace formats
