// What all benchmarks share: the picture, and the way they are timed.

#pragma once

#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

/// 4000 x 3000 pixels of gradients and grain, like a photo in that no two neighbours are the same.
const QImage& photo();

/// Registers a benchmark that is timed by the clock on the wall, in milliseconds. Returns true, so that a
/// file can register its own with `const bool registered = bench::add(...)`.
bool add(const std::string& name, const std::function<void(benchmark::State&)>& body, int iterations = 20);

} // namespace bench
