// Views of pictures, and fast copies of large ones.

#include "effects/engine/pixels.h"

#include "effects/engine/parallel.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace effects {
namespace {

constexpr std::size_t hugePage = 2 << 20;

// Touching fresh memory for the first time costs more than any effect, unless it comes in huge pages.
QImage uninitialisedPicture(QSize size)
{
    const std::size_t bytes = sizeof(QRgb) * size.width() * size.height();
    if (bytes < hugePage)
        return {size, QImage::Format_RGB32};

    const std::size_t wholePages = (bytes + hugePage - 1) / hugePage * hugePage;
    auto* memory = static_cast<uchar*>(std::aligned_alloc(hugePage, wholePages));
    if (!memory)
        return {};
    madvise(memory, wholePages, MADV_HUGEPAGE);
    return {memory, size.width(), size.height(), QImage::Format_RGB32, std::free, memory};
}

} // namespace

Pixels<const QRgb> pixelsToRead(const QImage& picture)
{
    return {reinterpret_cast<const QRgb*>(picture.constBits()),
            picture.bytesPerLine() / qsizetype(sizeof(QRgb)), picture.width(), picture.height()};
}

Pixels<QRgb> pixelsToWrite(QImage& picture)
{
    return {reinterpret_cast<QRgb*>(picture.bits()), picture.bytesPerLine() / qsizetype(sizeof(QRgb)),
            picture.width(), picture.height()};
}

QImage asRgb32(const QImage& picture)
{
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.size() != picture.size())
        throw std::bad_alloc();
    return converted;
}

QImage writableCopy(const QImage& picture)
{
    const QImage source = asRgb32(picture);
    QImage copy = uninitialisedPicture(source.size());
    if (copy.size() != source.size())
        throw std::bad_alloc();
    copy.setDotsPerMeterX(source.dotsPerMeterX());
    copy.setDotsPerMeterY(source.dotsPerMeterY());

    // Tasks of a huge page each keep the cores from queueing for the same page.
    const auto from = pixelsToRead(source);
    const auto to = pixelsToWrite(copy);
    const int tasks = int(copy.sizeInBytes() / hugePage) + 1;
    runTasks(tasks, [&](int task) {
        for (qsizetype y = qsizetype(to.height) * task / tasks; y < qsizetype(to.height) * (task + 1) / tasks;
             ++y)
            std::copy_n(from[y], to.width, to[y]);
    });
    return copy;
}

} // namespace effects
