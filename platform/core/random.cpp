/*
 * Draws integers from one shared engine, or from a replacement source when one is set.
 * TScriptedRandom installs itself as that source and restores the former one when it ends, so
 * nested scripts must end in reverse order.
 */
#include "platform/core/random.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::mt19937& Engine()
{
    // The fixed seed makes the draws repeat from run to run until Randomize or RandSeed is called.
    static std::mt19937 engine(5489u);
    return engine;
}

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

} // namespace

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the clock value into the lower 32 bits, which are all the seed
    // keeps.
    Engine().seed(static_cast<unsigned>(now ^ (now >> 32)));
}

void RandSeed(unsigned seed)
{
    Engine().seed(seed);
}

int Random(int n)
{
    // Returns before the source is asked, so such a call uses up no scripted value.
    if (n < 1)
        return 0;
    if (Source())
        return Source()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(Engine());
}

void SetRandomSource(RandomSource source)
{
    Source() = std::move(source);
}

TScriptedRandom::TScriptedRandom(std::deque<int> values)
    : values_(std::move(values))
    , previous_(Source())
{
    Source() = [this](int n) {
        if (values_.empty())
            throw std::logic_error("random script ran empty (Random(" + std::to_string(n) + "))");
        const int v = values_.front();
        values_.pop_front();
        if (v < 0 || v >= n)
            throw std::logic_error("scripted value " + std::to_string(v) + " outside Random(" + std::to_string(n) + ")");
        return v;
    };
}

TScriptedRandom::~TScriptedRandom()
{
    Source() = std::move(previous_);
}

} // namespace platform
