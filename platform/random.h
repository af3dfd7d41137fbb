// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of random numbers: uniform reals in [0, 1). The game seeds it
// once (from the clock, or from --seed); tests and the engine tool script it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vemo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // 0 <= r < 1
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override {
        // 53 random bits give every double in [0, 1) on a uniform grid.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

// Hands out the given numbers in order; once they run out, 0.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override { return pos_ < values_.size() ? values_[pos_++] : 0.0; }
    std::size_t used() const { return pos_; }

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
};

}  // namespace vemo
