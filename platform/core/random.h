#pragma once
// The program's one random generator, seeded from the clock at start-up. Tests replace it with
// a script of values.

#include <deque>
#include <functional>

namespace platform {

// Seeds the generator from the clock.
void Randomize();

// Seeds the generator with a fixed value.
void RandSeed(unsigned seed);

// A uniformly distributed integer 0 .. n-1 (0 when n < 1).
int Random(int n);

// Replaces the generator; an empty function restores it. The function gets n and gives a
// value 0 .. n-1.
using RandomSource = std::function<int(int)>;
void SetRandomSource(RandomSource source);

// While it lives, Random gives the queued values in order (tests). A value that does not fit
// the requested range, or a call after the queue ran empty, throws std::logic_error, so a
// script that does not match the draws fails loudly.
class TScriptedRandom {
public:
    explicit TScriptedRandom(std::deque<int> values = {});
    ~TScriptedRandom();
    TScriptedRandom(const TScriptedRandom&) = delete;
    TScriptedRandom& operator=(const TScriptedRandom&) = delete;

    void Push(int value) { values_.push_back(value); }
    bool Empty() const { return values_.empty(); }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<int> values_;
    RandomSource previous_;
};

} // namespace platform
