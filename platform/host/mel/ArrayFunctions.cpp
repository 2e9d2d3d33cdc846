// MEL's array functions.
#include "mel/Limits.h"
#include "mel/Runtime.h"

#include <algorithm>
#include <cmath>

namespace mel {
namespace {

using In = const Parameters&;

// Counts the elements of an array; anything else is turned into text first, so the number 125 has
// size 3.
Value size(In in)
{
    return static_cast<int>(in[0].isArray() ? in[0].size() : in[0].toString().size());
}

// Gives a reference to the argument itself, which is what lets clear change the caller's variable.
Value& arrayParameter(In in)
{
    if (!in[0].isArray())
        throw Error(std::string("Expected an array, got data of type ") + typeName(in[0].type()) + ".");
    return in[0];
}

// Puts an empty array of the same type in place, so that the variable keeps its type.
Value clear(In in)
{
    arrayParameter(in) = Value::initial(in[0].type());
    return 0;
}

// The sorted array is the function's result. Vectors are ordered by length, and those of equal
// length keep their order.
Value sort(In in)
{
    Value array = arrayParameter(in);
    if (auto* strings = array.getIf<StringArray>())
        std::ranges::sort(*strings);
    else if (auto* ints = array.getIf<IntArray>())
        std::ranges::sort(*ints);
    else if (auto* floats = array.getIf<FloatArray>())
        std::ranges::stable_sort(*floats);
    else
        std::ranges::stable_sort(*array.getIf<VectorArray>(), {}, [](Vector v) { return std::hypot(v.x, v.y, v.z); });
    return array;
}

// A negative start counts as 0, and a start past the end finds nothing. The answer is an index
// into the whole array, not one relative to the start.
int find(const Value& item, int start, const Value& array)
{
    for (std::size_t i = std::max(start, 0); i < array.size(); ++i) {
        if (array.element(i) == item)
            return static_cast<int>(i);
    }
    return -1;
}

Value contains(In in)
{
    return find(in[0], 0, in[1]) >= 0;
}

Value join(In in)
{
    std::string text;
    // The separator goes before each element but the first, so an empty array gives an empty text.
    for (std::size_t i = 0; i < in[0].size(); ++i)
        appendText(text, (i == 0 ? "" : in.text(1)) + in.texts(0)[i]);
    return text;
}

Value catenate(In in)
{
    StringArray result = in.texts(0);
    result.insert(result.end(), in.texts(1).begin(), in.texts(1).end());
    return result;
}

Value append(In in)
{
    // Taken as a copy because both arguments may be the same array, which would otherwise change
    // while it is being read.
    const StringArray source = in.texts(1);
    // A count of 5 with three source elements appends three, and a negative count appends none.
    const int count = std::clamp(in.integer(2), 0, static_cast<int>(source.size()));
    in.texts(0).insert(in.texts(0).end(), source.begin(), source.begin() + count);
    return {};
}

Value remove(In in)
{
    StringArray result = in.texts(1);
    for (const std::string& item : in.texts(0))
        std::erase(result, item);
    return result;
}

Value removeDuplicates(In in)
{
    // The first of several equal items stays where it is. Each item is searched for in the result
    // so far, so the time grows with the square of the size.
    StringArray result;
    for (const std::string& item : in.texts(0)) {
        if (std::ranges::find(result, item) == result.end())
            result.push_back(item);
    }
    return result;
}

Value insertAtIndex(In in)
{
    if (in.integer(0) < 0)
        return false;
    StringArray& array = in.texts(1);
    // An index beyond the end appends: 9 in an array of three inserts at 3. The array is changed
    // in place.
    array.insert(array.begin() + std::min(in.integer(0), static_cast<int>(array.size())), in.text(2));
    return true;
}

Value removeAtIndex(In in)
{
    StringArray& array = in.texts(1);
    // The cast turns a negative index into a huge one, so this one test covers both ends.
    if (static_cast<std::size_t>(in.integer(0)) >= array.size())
        return false;
    array.erase(array.begin() + in.integer(0));
    return true;
}

} // namespace

void addArrayFunctions(Runtime& runtime)
{
    // In the parameter letters, a capital stands for an array and "a" for any type. The functions
    // rely on callFunction having checked the count and converted the types before they run.
    runtime.addFunctions({
        {"size", "a", size},
        {"clear", "a", clear},
        {"sort", "a", sort},
        {"stringArrayContains", "sS", contains},
        {"intArrayContains", "iI", contains},
        {"stringArrayFind", "siS", [](In in) { return find(in[0], in.integer(1), in[2]); }},
        {"intArrayFind", "iiI", [](In in) { return find(in[0], in.integer(1), in[2]); }},
        {"stringArrayCount", "sS", [](In in) { return static_cast<int>(std::ranges::count(in.texts(1), in.text(0))); }},
        {"stringArrayToString", "Ss", join},
        {"stringArrayCatenate", "SS", catenate},
        {"appendStringArray", "SSi", append},
        {"stringArrayRemove", "SS", remove},
        {"stringArrayRemoveDuplicates", "S", removeDuplicates},
        {"stringArrayInsertAtIndex", "iSs", insertAtIndex},
        {"stringArrayRemoveAtIndex", "iS", removeAtIndex},
    });
}

} // namespace mel
