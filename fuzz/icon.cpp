// Fuzzes the ICO and CUR reader.

#include "formats/icon_reader.h"
#include "harness.h"

void fuzz::tryInput(const QByteArray& bytes)
{
    const formats::Icon icon = formats::decodeIcon(bytes);
    checkOutcome(icon.picture, icon.error, QImage::Format_ARGB32);
    check(!icon || icon.picture.rect().contains(icon.hotspot), "a hotspot inside the picture");
}
