// MEL's functions on numbers and vectors.
#include "mel/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mel {
namespace {

using In = const Parameters&;

constexpr double kDegree = std::numbers::pi / 180;

// Giving the table a plain function pointer type picks the double overload of each standard
// function, and lambdas that capture nothing convert to the same type. The degree variants scale
// by kDegree, so sind(90) computes sin(pi / 2).
const std::pair<const char*, double (*)(double)> kUnary[] = {
    {"sin", std::sin},
    {"cos", std::cos},
    {"tan", std::tan},
    {"asin", std::asin},
    {"acos", std::acos},
    {"atan", std::atan},
    {"sqrt", std::sqrt},
    {"exp", std::exp},
    {"log", std::log},
    {"log10", std::log10},
    {"floor", std::floor},
    {"ceil", std::ceil},
    {"trunc", std::trunc},
    {"sind", [](double degrees) { return std::sin(degrees * kDegree); }},
    {"cosd", [](double degrees) { return std::cos(degrees * kDegree); }},
    {"tand", [](double degrees) { return std::tan(degrees * kDegree); }},
    {"atand", [](double ratio) { return std::atan(ratio) / kDegree; }},
    {"deg_to_rad", [](double degrees) { return degrees * kDegree; }},
    {"rad_to_deg", [](double radians) { return radians / kDegree; }},
};

/// The result is an int if all arguments are.
Value typedLike(In in, double result)
{
    // One float among the arguments is enough to make the result a float: min(1, 2.5) gives 1 as a
    // float, min(1, 2) gives 1 as an int.
    const bool allInts = std::ranges::all_of(in.cells, [](const Cell& cell) { return cell->type() == Type::Int; });
    return Value(result).convertedTo(allInts ? Type::Int : Type::Float);
}

// A vector is handled component by component and stays a vector; every other argument goes through
// number() and typedLike, so abs(-3) stays an int.
Value absolute(In in)
{
    if (const auto* vector = in[0].getIf<Vector>())
        return Vector{std::abs(vector->x), std::abs(vector->y), std::abs(vector->z)};
    return typedLike(in, std::abs(in.number(0)));
}

// number() of a vector is its length, as mag also uses it. A zero vector comes back unchanged,
// since dividing it by its length would give NaN components. <<0, 3, 4>> has length 5 and becomes
// <<0, 0.6, 0.8>>.
Value unit(In in)
{
    return in.number(0) == 0 ? in[0] : applyOperator(Operator::Divide, in[0], in.number(0));
}

} // namespace

void addMathFunctions(Runtime& runtime)
{
    // The init-capture copies the function pointer out of the structured binding, so the
    // registered function does not refer to the loop's variables.
    for (const auto& [name, function] : kUnary)
        runtime.addFunctions({{name, "f", [function = function](In in) { return function(in.number(0)); }}});

    // rand and seed share this engine and keep it alive through their captures. It starts from the
    // default seed, so the sequence of numbers repeats from one fresh runtime to the next until a
    // script calls seed.
    const auto engine = std::make_shared<std::mt19937>();
    // With one argument the range starts at 0 and the argument is its other end; with two they are
    // the two ends. A draw of 0.25 turns rand(2, 6) into 2 + (6 - 2) * 0.25 = 3.
    const auto rand = [engine](In in) {
        const double low = in.count() == 2 ? in.number(0) : 0;
        return low + (in.number(in.count() - 1) - low) * std::generate_canonical<double, 32>(*engine);
    };
    const auto seed = [engine](In in) {
        engine->seed(in.integer(0));
        return in[0];
    };
    // clamp takes the lower bound, the upper bound and then the value: clamp(0, 10, 12) is max(0,
    // min(10, 12)) = 10. The lower bound is applied last, so it wins if the bounds are reversed.
    runtime.addFunctions({
        {"abs", "a", absolute},
        {"sign", "a", [](In in) { return typedLike(in, (in.number(0) > 0) - (in.number(0) < 0)); }},
        {"min", "aa", [](In in) { return typedLike(in, std::min(in.number(0), in.number(1))); }},
        {"max", "aa", [](In in) { return typedLike(in, std::max(in.number(0), in.number(1))); }},
        {"clamp", "aaa",
         [](In in) { return typedLike(in, std::max(in.number(0), std::min(in.number(1), in.number(2)))); }},
        {"pow", "ff", [](In in) { return std::pow(in.number(0), in.number(1)); }},
        {"fmod", "ff", [](In in) { return std::fmod(in.number(0), in.number(1)); }},
        {"atan2", "ff", [](In in) { return std::atan2(in.number(0), in.number(1)); }},
        {"hypot", "ff", [](In in) { return std::hypot(in.number(0), in.number(1)); }},
        {"mag", "v", [](In in) { return in.number(0); }},
        {"unit", "v", unit},
        {"dot", "vv", [](In in) { return applyOperator(Operator::Multiply, in[0], in[1]); }},
        {"cross", "vv", [](In in) { return applyOperator(Operator::Cross, in[0], in[1]); }},
        {"rand", "f|f", rand},
        {"seed", "i", seed},
    });
}

} // namespace mel
