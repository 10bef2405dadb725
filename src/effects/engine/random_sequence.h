// The random numbers behind noise, fog and jitter.

#pragma once

#include <cstdint>

namespace effects {

/// An endless sequence of uniform numbers in [0, 1), the same in every run. Each number is a hash of its
/// position, so the cores can share a pass without sharing any state.
class RandomSequence {
public:
    /// The number that lies so many draws ahead.
    float operator[](std::uint32_t ahead) const
    {
        std::uint32_t bits = (position_ + ahead) * 0x9e3779b9u + 0x7f4a7c15u;
        bits = (bits ^ bits >> 16) * 0x85ebca6bu;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
        return float(std::int32_t(bits >> 8)) * 0x1p-24f;
    }

    /// Uses up the next `count` numbers, and returns the sequence that begins with them.
    RandomSequence draw(std::uint32_t count)
    {
        const RandomSequence drawn = *this;
        position_ += count;
        return drawn;
    }

private:
    std::uint32_t position_ = 0;
};

} // namespace effects
