// How much processor time a read may take, from the size that a file declares before its pixels.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace formats {

/// The kinds of file whose cost per pixel differ.
enum class Coding { bmp, gif, png, jpeg, progressiveJpeg, arithmeticJpeg, other };

/// Twice what a real picture of `pixels` takes on one core, a picture of noise in the costliest form of its
/// kind, and never under two seconds.
std::chrono::milliseconds processorBudget(Coding coding, qint64 pixels);

/// Holds the request that the decoder process is serving to the budget; elsewhere does nothing.
void holdToBudget(Coding coding, qint64 pixels);

/// Holds the request to the shortest budget until holdToBudget is called, unless it has been already: for
/// what a reader does before the file has given its size.
void holdUntilSized();

} // namespace formats
