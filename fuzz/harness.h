// What the fuzz targets share: libFuzzer's entry points, and the promises that hold for any input.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QImage>

namespace fuzz {

/// Each target defines this.
void tryInput(const QByteArray& bytes);

/// Makes a finding of the input unless the promise was kept.
void check(bool kept, const char* promise);

/// There is either an error or a picture of this format.
void checkOutcome(const QImage& picture, formats::LoadError error, QImage::Format format);

} // namespace fuzz
