// How much processor time a read may take, from the size that a file declares before its pixels.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace formats {

/// The kinds of file whose cost per pixel differ.
enum class Coding {
    bmp,    ///< 1 to 32 bits a pixel, as they stand.
    rleBmp, ///< 4 or 8 bits a pixel, run-length encoded.
    icon,   ///< A bitmap of an icon or a cursor, with its mask.
    gif,
    png,
    jpeg,
    progressiveJpeg,
    arithmeticJpeg,
    other,
};

/// Twice what the costliest real picture of `pixels` and of this kind takes on one core: a picture of noise
/// in the costliest form of its kind. For a GIF, `pixels` are those of its screen or its frame, the larger.
std::chrono::milliseconds processorBudget(Coding coding, qint64 pixels);

/// Twice what reading a file of `length` bytes and walking over its parts costs on one core, which grows with
/// the file and not with its picture.
std::chrono::milliseconds fileBudget(qint64 length);

/// The most that one request can be given: its time before it knows a size, the reading of the longest file,
/// and the costliest picture of the largest size.
std::chrono::milliseconds longestProcessorBudget();

/// Gives the request that the decoder process is serving the budget of one more picture, once its size is
/// known; elsewhere does nothing.
void holdToBudget(Coding coding, qint64 pixels);

/// Gives the request that the decoder process is serving the budget of reading its file, once its length is
/// known; elsewhere does nothing.
void holdToFileBudget(qint64 length);

} // namespace formats
