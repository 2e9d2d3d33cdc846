// Declares the flags of a command, and sorts the arguments of a call by them.
#pragma once

#include "mel/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mel {

/// One argument as it was written. An array stays one argument.
struct Argument {
    Value value;
    /// An unquoted word such as -name or on. A bare "-word" must be a known flag; quoted or computed text is a flag
    /// only if the command has one of that name. Bare numbers arrive as Int or Float.
    bool bare = false;
};
using ArgumentList = std::vector<Argument>;

enum FlagUse : unsigned {
    MultiUse = 1,     // may be given several times
    ValueInQuery = 2, // keeps its values in query mode, where other flags take none
    OptionalValue = 4 // its values may be left out when another flag or nothing follows
};

struct Flag {
    std::string shortName; // both without the dash
    std::string longName;
    /// A letter for each value: b(oolean: also on/off, true/false, yes/no), i(nt), f(loat), s(tring), a(ny, as it
    /// comes). An array or a vector can supply several values, but for `a`.
    std::string types;
    unsigned use = 0;
};

/// Example: {.flags = {{"n", "name", "s"}, {"t", "translate", "fff"}, {"f", "force"}}, .query = true, .maxObjects = 1}
struct Syntax {
    std::vector<Flag> flags;
    bool query = false; // accepts -q/-query
    bool edit = false;  // accepts -e/-edit
    std::size_t minObjects = 0;
    std::size_t maxObjects = SIZE_MAX;

    const Flag* find(std::string_view shortOrLongName) const;
};

/// The parsed arguments of one call. Flags are asked for by their long name, without the dash.
class Arguments {
public:
    struct Use {
        const Flag* flag;
        std::vector<Value> values; // converted to the flag's types; booleans are Int
    };

    /// Throws Error for an unknown flag, a missing or ill-typed value, or a wrong number of objects.
    /// The syntax must outlive the result.
    Arguments(const Syntax& syntax, const ArgumentList& arguments);

    bool isQuery() const { return m_query; }
    bool isEdit() const { return m_edit; }

    bool has(std::string_view flag) const;
    /// Value `index` of the flag's last use; a Value of no type if there is none.
    const Value& value(std::string_view flag, std::size_t index = 0) const;
    std::string string(std::string_view flag, const std::string& fallback = {}) const;
    int integer(std::string_view flag, int fallback = 0) const;
    double number(std::string_view flag, double fallback = 0) const;
    /// The flag's value; true if it was given without one.
    bool boolean(std::string_view flag, bool fallback = false) const;
    /// The first value of each use of a multi-use flag.
    StringArray strings(std::string_view flag) const;
    /// Every flag given, in order.
    const std::vector<Use>& uses() const { return m_uses; }

    /// What belongs to no flag, in order. Arrays and vectors are spread into their elements.
    const std::vector<Value>& objects() const { return m_objects; }
    StringArray objectNames() const;
    /// Object `index` as text; throws Error if there are too few.
    std::string object(std::size_t index = 0) const;

private:
    const Use* lastUse(std::string_view flag) const;

    std::vector<Use> m_uses;
    std::vector<Value> m_objects;
    bool m_query = false;
    bool m_edit = false;
};

// Strict conversions for command arguments: they know on/off, true/false and yes/no, and throw Error for text that is
// no number.
double numberArgument(const Value& value);
int integerArgument(const Value& value);
bool booleanArgument(const Value& value);

} // namespace mel
