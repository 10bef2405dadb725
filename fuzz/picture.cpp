// Fuzzes the picture loader as a whole.

#include "formats/picture_loader.h"
#include "harness.h"

#include <functional>
#include <numeric>

void fuzz::tryInput(const QByteArray& bytes)
{
    const auto [picture, error] = formats::decodePicture(bytes);
    checkOutcome(picture, error, QImage::Format_RGB32);

    // ASan fills fresh memory with 0xBE, so this also finds a pixel that nobody wrote.
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    const QRgb common =
        std::reduce(pixels, pixels + picture.width() * picture.height(), ~QRgb(), std::bit_and());
    check(qAlpha(common) == 255, "opaque pixels");
}
