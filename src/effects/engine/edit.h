// All that an effect knows of the world while it runs.

#pragma once

#include "effects/engine/parallel.h"
#include "effects/engine/pixels.h"
#include "effects/engine/random_sequence.h"

#include <QImage>

#include <utility>

namespace effects {

/// One run of an effect. The effect works on a copy, so the picture it began with can be read throughout,
/// becomes the undo snapshot for free, and is unharmed if the run fails.
class Edit {
public:
    /// Throws std::bad_alloc.
    Edit(const QImage& picture, RandomSequence& random, ProgressReport report = {})
        : original_(asRgb32(picture)), result_(writableCopy(original_)), random_(random),
          report_(std::move(report))
    {
    }

    /// The pixels as they were when the effect began.
    Pixels<const QRgb> before() const { return pixelsToRead(original_); }
    /// The pixels being made, which start out the same as before().
    Pixels<QRgb> after() { return pixelsToWrite(result_); }
    /// The same as a picture, to paint on or to keep.
    QImage& result() { return result_; }

    int width() const { return original_.width(); }
    int height() const { return original_.height(); }
    Edges wholePicture() const { return before().edges(); }

    RandomSequence& random() { return random_; }
    const ProgressReport& report() const { return report_; }

private:
    QImage original_;
    QImage result_;
    RandomSequence& random_;
    ProgressReport report_;
};

} // namespace effects
