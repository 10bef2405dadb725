// A mean that feeds on its own results, made parallel without changing the order of a single addition.
//
// Pixel (x, y) needs the new values above it and, in the columns to its left, those down to row y + radius.
// So the pixels of a slanting "front", on which each column lags radius + 1 rows behind the one before, do
// not need each other and make one vector loop. The picture is cut into strips of columns. A front sweeps
// down each strip, on a core of its own, a little behind the front of the strip to its left.

#include "effects/engine/blur.h"

#include "effects/engine/channels.h"
#include "effects/engine/parallel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace effects {
namespace {

constexpr int stripWidth = 64;
/// The number of fronts that are read, averaged and written in one go.
constexpr int batch = 16;

/// On a cache line of its own, or each strip's count would keep being taken away by its neighbours' cores.
struct alignas(64) RowCount : std::atomic<int> {};

/// What the strips of one blur share.
template <int radius>
struct Blur {
    Pixels<const QRgb> before;
    Pixels<QRgb> after;
    Edges area;
    /// By row of the area, the new values in the last columns of the latest strip to have passed that row.
    std::vector<std::array<Channels, radius>> seam;
    /// By strip, how many rows of the area it has finished.
    std::vector<RowCount> rowsDone;
};

/// One strip's sweep. Column c of front t is the pixel (left + c, t - lag * c).
template <int radius>
class Strip {
public:
    Strip(Blur<radius>& blur, int number)
        : blur_(blur), before_(blur.before), after_(blur.after), area_(blur.area), number_(number),
          left_(area_.left + number * stripWidth), columns_(std::min(stripWidth, area_.right - left_ + 1))
    {
    }

    void sweep()
    {
        const int lastColumnsLag = lag * (columns_ - 1);
        read(area_.top - reach, 2 * reach, fronts_.data());
        for (int t = area_.top; t <= area_.bottom + lastColumnsLag; t += batch) {
            read(t + reach, batch, &fronts_[2 * reach]);
            for (int i = 0; i < batch; ++i) {
                prefetch(t + i + reach + 2 * batch);
                average(t + i, &fronts_[reach + i]);
            }
            for (int i = 0; i < batch; ++i)
                write(t + i, fronts_[reach + i]);
            blur_.rowsDone[number_].store(t + batch - lastColumnsLag - area_.top, std::memory_order_release);
            std::copy(fronts_.begin() + batch, fronts_.end(), fronts_.begin());
        }
    }

private:
    static constexpr int lag = radius + 1;
    /// How many fronts away the corners of a pixel's window lie.
    static constexpr int reach = lag * radius + radius;
    /// Room for the columns on either side of the strip, rounded up to keep the vectors aligned.
    static constexpr int margin = 4;
    static constexpr int frontWidth = stripWidth + 2 * margin;
    static_assert(radius <= margin);

    struct alignas(64) Front {
        std::array<std::array<double, frontWidth>, 3> planes;

        Channels at(int c) const
        {
            return {planes[0][margin + c], planes[1][margin + c], planes[2][margin + c]};
        }

        void set(int c, Channels value)
        {
            planes[0][margin + c] = value.red;
            planes[1][margin + c] = value.green;
            planes[2][margin + c] = value.blue;
        }
    };

    /// The first and one past the last column in which front t lies within the area.
    int begin(int t) const { return std::max(t - area_.bottom + lag - 1, 0) / lag; }
    int end(int t) const { return std::min((t - area_.top) / lag + 1, columns_); }

    // The processor does not foresee a walk down a narrow strip by itself. GCC drops a call that does nothing
    // but prefetch, unless it is inlined first.
    [[gnu::always_inline]] void prefetch(int y) const
    {
        constexpr int pixelsPerCacheLine = 16;
        for (int c = 0; c <= columns_ && y < before_.height; c += pixelsPerCacheLine) {
            __builtin_prefetch(&before_[y][left_ + c]);
            __builtin_prefetch(&after_[y][left_ + c]);
        }
    }

    // The picture's last column and row stand in for the line beyond them.
    void read(int firstFront, int count, Front* fronts) const
    {
        for (int i = 0; i < count; ++i) {
            std::array<QRgb, frontWidth> pixels;
            for (int c = -radius; c < columns_ + radius; ++c) {
                const int y = std::clamp(firstFront + i - lag * c, 0, before_.height - 1);
                pixels[margin + c] = before_[y][std::min(left_ + c, before_.width - 1)];
            }
            for (int c = -radius; c < columns_ + radius; ++c)
                fronts[i].set(c, split(pixels[margin + c]));
        }
        if (number_ > 0)
            readSeam(firstFront, count, fronts);
    }

    void readSeam(int firstFront, int count, Front* fronts) const
    {
        const int rowsNeeded = std::min(firstFront + count + lag * radius - area_.top, area_.height());
        while (blur_.rowsDone[number_ - 1].load(std::memory_order_acquire) < rowsNeeded)
            std::this_thread::yield();

        for (int i = 0; i < count; ++i) {
            for (int c = -radius; c < 0; ++c) {
                if (const int y = firstFront + i - lag * c; area_.hasRow(y))
                    fronts[i].set(c, blur_.seam[y - area_.top][radius + c]);
            }
        }
    }

    void average(int t, Front* front) const
    {
        constexpr int window = (2 * radius + 1) * (2 * radius + 1);
        const int first = margin + begin(t);
        const int last = margin + end(t) - 1;
        for (int plane = 0; plane < 3; ++plane) {
            for (int c = first; c <= last; ++c) {
                double sum = -0.0; // Adding to minus zero changes nothing, so the compiler may drop it.
                for (int across = -radius; across <= radius; ++across) {
                    for (int down = -radius; down <= radius; ++down)
                        sum += front[lag * across + down].planes[plane][c + across];
                }
                front->planes[plane][c] = sum / window;
            }
        }
    }

    void write(int t, const Front& front) const
    {
        const int first = begin(t);
        const int last = end(t) - 1;
        std::array<QRgb, stripWidth> pixels;
        for (int c = first; c <= last; ++c)
            pixels[c] = packed(front.at(c), 0);
        for (int c = first; c <= last; ++c)
            after_[t - lag * c][left_ + c] = pixels[c];
        for (int c = std::max(first, stripWidth - radius); c <= last; ++c)
            blur_.seam[t - lag * c - area_.top][c - (stripWidth - radius)] = front.at(c);
    }

    Blur<radius>& blur_;
    const Pixels<const QRgb> before_;
    const Pixels<QRgb> after_;
    const Edges area_;
    const int number_;
    const int left_;
    const int columns_;
    /// The batch being averaged, and the fronts within reach before and after it.
    std::array<Front, batch + 2 * reach> fronts_ = {};
};

template <int radius>
void blurBy(Edit& edit, Edges edges)
{
    // A window may reach one line beyond the picture's right and bottom edges, and no further.
    const Edges windowFits{radius, radius, edit.width() - radius, edit.height() - radius};
    const Edges area =
        Edges{edges.left + radius, edges.top + radius, edges.right - 1, edges.bottom - 1}.clippedTo(
            windowFits);
    if (area.isEmpty())
        return;

    const int strips = (area.width() - 1) / stripWidth + 1;
    Blur<radius> blur{edit.before(), edit.after(), area,
                      std::vector<std::array<Channels, radius>>(area.height()),
                      std::vector<RowCount>(strips)};
    const auto sweep = [&blur](int number) {
        vectorised([&blur, number] { Strip<radius>(blur, number).sweep(); });
    };
    runTasks(strips, sweep, edit.report());
}

} // namespace

void BlurPicture(Edit& edit, Edges edges)
{
    blurBy<1>(edit, edges);
}

void BlurPictureMore(Edit& edit, Edges edges)
{
    blurBy<2>(edit, edges);
}

} // namespace effects
