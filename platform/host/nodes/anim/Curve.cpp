/*
 * Evaluates a keyed curve at any input and inserts keys into it. setKey keeps the keys sorted with
 * no two at the same input, and the searches and divisions elsewhere rely on that. evaluate brings
 * an input outside the keys back into their range or extends the curve, and interpolate joins two
 * keys with a cubic. Slopes are worked out from the neighbouring keys on each evaluation, so
 * moving one key can also bend the segments beside it.
 */
#include "nodes/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

enum class Side { In, Out };

// The two inputs must differ, or this divides by zero.
double chord(const Key& from, const Key& to)
{
    return (to.value - from.value) / (to.input - from.input);
}

double slopeAt(const std::vector<Key>& keys, std::size_t index, Side side)
{
    const Key& key = keys[index];
    const Tangent type = side == Side::In ? key.in : key.out;
    if (type == Tangent::Fixed)
        return side == Side::In ? key.inSlope : key.outSlope;
    if (keys.size() < 2 || type == Tangent::Flat || type == Tangent::Step || type == Tangent::StepNext)
        return 0;

    const bool isFirst = index == 0, isLast = index + 1 == keys.size();
    // An end key takes the place of its missing neighbour, so `spline` becomes the chord of the
    // only segment it touches.
    const Key &previous = keys[isFirst ? index : index - 1], &next = keys[isLast ? index : index + 1];
    const double spline = chord(previous, next);
    const double arriving = isFirst ? spline : chord(previous, key), leaving = isLast ? spline : chord(key, next);
    switch (type) {
    case Tangent::Linear: return side == Side::In ? arriving : leaving;
    case Tangent::Clamped: return arriving == 0 || leaving == 0 ? 0 : spline;
    case Tangent::Auto:
    case Tangent::Plateau:
        // Flat at the ends and at peaks, and never so steep that a segment overshoots its keys.
        if (isFirst || isLast || arriving * leaving <= 0)
            return 0;
        // With keys (0, 0), (1, 1) and (2, 10), the middle one has arriving 1, leaving 9 and
        // spline 5; the limit of 3 * 1 makes its slope 3.
        return std::copysign(std::min({std::abs(spline), 3 * std::abs(arriving), 3 * std::abs(leaving)}), spline);
    default: return spline;
    }
}

double interpolate(const std::vector<Key>& keys, double input)
{
    // `next` is the first key after the input, so an input exactly on the last key gives
    // keys.size() and that key's value.
    const std::size_t next = std::ranges::upper_bound(keys, input, {}, &Key::input) - keys.begin();
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().value : keys.back().value;
    const Key &from = keys[next - 1], &to = keys[next];
    // An input on the key itself gets that key's value even for StepNext, which jumps right after
    // it.
    if (input == from.input || from.out == Tangent::Step)
        return from.value;
    if (from.out == Tangent::StepNext)
        return to.value;

    // A straight line plus a bend that vanishes at both keys. From (0, 0) to (1, 1) with flat
    // tangents both bends are -1; at 0.25 that adds 0.1875 * -0.5 to 0.25, giving 0.15625.
    const double span = to.input - from.input, along = (input - from.input) / span, straight = chord(from, to);
    const double bendOut = slopeAt(keys, next - 1, Side::Out) - straight,
                 bendIn = slopeAt(keys, next, Side::In) - straight;
    return std::lerp(from.value, to.value, along) +
           span * along * (1 - along) * (bendOut * (1 - along) - bendIn * along);
}

} // namespace

double Curve::evaluate(double input) const
{
    if (keys.size() < 2)
        return keys.empty() ? 0 : keys[0].value;
    const Key &first = keys.front(), &last = keys.back();
    if (input >= first.input && input <= last.input)
        return interpolate(keys, input);

    const bool early = input < first.input;
    const double period = last.input - first.input;
    // floor makes cycles negative before the first key and keeps the phase from 0 up to the
    // period. With keys from 0 to 10, input 23 gives cycle 2, phase 3, and input -3 gives cycle
    // -1, phase 7.
    const double cycles = std::floor((input - first.input) / period), phase = input - first.input - cycles * period;
    switch (early ? before : after) {
    case Infinity::Linear:
        return early ? first.value + (input - first.input) * slopeAt(keys, 0, Side::In)
                     : last.value + (input - last.input) * slopeAt(keys, keys.size() - 1, Side::Out);
    case Infinity::Cycle: return interpolate(keys, first.input + phase);
    case Infinity::CycleWithOffset: return interpolate(keys, first.input + phase) + cycles * (last.value - first.value);
    case Infinity::Oscillate:
        // Odd cycles run backwards: input -3 above reads the curve at 10 - 7 = 3. fmod gives -1
        // for a negative odd cycle, so the test is against 0 and not 1.
        return interpolate(keys, std::fmod(cycles, 2) == 0 ? first.input + phase : last.input - phase);
    default: return early ? first.value : last.value;
    }
}

// A key at an existing input replaces the old one whole, tangents included.
void Curve::setKey(const Key& key)
{
    const auto place = std::ranges::lower_bound(keys, key.input, {}, &Key::input);
    if (place != keys.end() && place->input == key.input)
        *place = key;
    else
        keys.insert(place, key);
}

} // namespace host
