// Fuzzes the WMF player.

#include "formats/decoding.h"
#include "formats/wmf/player.h"
#include "harness.h"

void fuzz::tryInput(const QByteArray& bytes)
{
    const auto [picture, error] =
        formats::attempt([&] { return formats::LoadResult{formats::wmf::play(bytes)}; });
    checkOutcome(picture, error, QImage::Format_ARGB32_Premultiplied);
}
