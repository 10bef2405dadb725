// What reading a picture gives: the picture, or the reason why there is none.
#pragma once

#include <QImage>

namespace formats {

enum class LoadError { none, missing, unreadable, unknownFormat, damaged, tooLarge, outOfMemory };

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
