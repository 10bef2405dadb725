// The benchmarks' picture and their registration.

#include "harness.h"

#include "effects/engine/pixels.h"
#include "effects/engine/random_sequence.h"

namespace bench {
namespace {

QImage makePhoto()
{
    constexpr int grain = 56;
    constexpr int ramp = 200;
    QImage picture(4000, 3000, QImage::Format_RGB32);
    const auto pixels = effects::pixelsToWrite(picture);
    effects::RandomSequence random;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const effects::RandomSequence draws = random.draw(3);
            pixels[y][x] = qRgb(ramp * x / pixels.width + int(grain * draws[0]),
                                ramp * y / pixels.height + int(grain * draws[1]),
                                (x + y) % ramp + int(grain * draws[2]));
        }
    }
    return picture;
}

} // namespace

const QImage& photo()
{
    static const QImage picture = makePhoto();
    return picture;
}

// The count is fixed, because the untimed preparation of a run can take longer than the run.
bool add(const std::string& name, const std::function<void(benchmark::State&)>& body, int iterations)
{
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    return true;
}

} // namespace bench
