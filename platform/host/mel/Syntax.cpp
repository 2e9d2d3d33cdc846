/*
 * Sorts the arguments of a command call into flags with their values and free-standing objects,
 * following the command's Syntax. The constructor of Arguments first scans the whole list for a
 * query flag, because query mode decides whether later and earlier flags take values. It then
 * walks the list once, sharing its position with readFlagValues, and checks the totals at the end.
 * The accessors read the stored uses by long name and fall back when a value is absent. Numbers
 * and booleans all pass through numberArgument.
 */
#include "mel/Syntax.h"

#include "mel/Error.h"
#include "mel/Lexer.h"

#include <algorithm>
#include <optional>

namespace mel {
namespace {

// Stand-alone flags that are recognised by their address. Syntax::find is asked first, so a
// command that declares a "q" or "e" flag of its own gets that one instead.
const Flag kQueryFlag{"q", "query"};
const Flag kEditFlag{"e", "edit"};

/// The flag that an argument names, or null if it is a value.
const Flag* flagOf(const Syntax& syntax, const Argument& argument)
{
    const auto* text = argument.value.getIf<std::string>();
    // A letter must follow the dash, so text such as "-5" stays a value.
    if (!text || text->size() < 2 || text->front() != '-' || !std::isalpha(static_cast<unsigned char>((*text)[1])))
        return nullptr;
    const std::string_view name = std::string_view(*text).substr(1);
    if (const Flag* flag = syntax.find(name))
        return flag;
    if (syntax.query && (name == "q" || name == "query"))
        return &kQueryFlag;
    if (syntax.edit && (name == "e" || name == "edit"))
        return &kEditFlag;
    if (argument.bare && !parseNumber(*text))
        throw Error("Invalid flag: " + *text);
    return nullptr;
}

bool asksForQuery(const Syntax& syntax, const ArgumentList& arguments)
{
    return syntax.query && std::ranges::any_of(arguments, [&](const Argument& argument) {
               const auto* text = argument.value.getIf<std::string>();
               // The text is compared before flagOf is called, so this early scan does not throw
               // for unknown flags; the main loop reports them. The address test leaves out a
               // command's own flag of that name.
               return text && (*text == "-q" || *text == "-query") && flagOf(syntax, argument) == &kQueryFlag;
           });
}

// Flattens nested data: an array of two vectors adds six numbers. A value of no type adds nothing,
// and size is 0 for plain values, so the loop below skips them.
void spread(const Value& value, std::vector<Value>& values)
{
    if (const auto* vector = value.getIf<Vector>())
        values.insert(values.end(), {vector->x, vector->y, vector->z});
    else if (!value.isArray() && !value.isNone())
        values.push_back(value);
    for (std::size_t i = 0; i < value.size(); ++i)
        spread(value.element(i), values);
}

Value convertFlagValue(const Value& value, char type)
{
    switch (type) {
    case 'b': return booleanArgument(value);
    case 'i': return integerArgument(value);
    case 'f': return numberArgument(value);
    case 's': return value.toString();
    default: return value;
    }
}

/// Takes a flag's values from the arguments at `next`.
std::vector<Value> readFlagValues(const Flag& flag, const ArgumentList& arguments, std::size_t& next)
{
    std::vector<Value> values;
    // One argument can add several values, so the count may overshoot and is checked after the
    // loop. For "fff", one vector is enough, but a number followed by a vector makes four values
    // and is refused.
    while (values.size() < flag.types.size()) {
        if (next == arguments.size())
            throw Error("Flag '-" + flag.longName + "' must be passed " + std::to_string(flag.types.size()) +
                        " argument(s).");
        const Value& value = arguments[next++].value;
        // A value of no type is stored directly because spread would drop it, and the flag would
        // then take the next argument in its place. An empty array would have the same effect,
        // hence the error below.
        if (flag.types[values.size()] == 'a' || value.isNone())
            values.push_back(value);
        else if (value.isArray() && value.size() == 0)
            throw Error("Flag '-" + flag.longName + "' was passed an empty array.");
        else
            spread(value, values);
    }
    if (values.size() > flag.types.size())
        throw Error("Flag '-" + flag.longName + "' was passed too many arguments.");
    // Conversion errors are caught to add the name of the flag.
    try {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = convertFlagValue(values[i], flag.types[i]);
    } catch (const Error& error) {
        throw Error("Invalid argument for flag '-" + flag.longName + "': " + error.what());
    }
    return values;
}

} // namespace

const Flag* Syntax::find(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(flags, [&](const Flag& flag) { return flag.shortName == name || flag.longName == name; });
    return found == flags.end() ? nullptr : &*found;
}

Arguments::Arguments(const Syntax& syntax, const ArgumentList& arguments) : m_query(asksForQuery(syntax, arguments))
{
    for (std::size_t next = 0; next < arguments.size();) {
        const Argument& argument = arguments[next++];
        const Flag* flag = flagOf(syntax, argument);
        if (!flag) {
            spread(argument.value, m_objects);
        } else if (flag == &kEditFlag) {
            m_edit = true;
        } else if (flag != &kQueryFlag) {
            // Looking ahead without moving `next` leaves a following flag for the next round.
            const bool leftOut =
                (flag->use & OptionalValue) && (next == arguments.size() || flagOf(syntax, arguments[next]));
            // In query mode a flag without ValueInQuery takes nothing, so what follows it is read
            // as an object or a flag. With "-name foo -q" and such a name flag, "foo" becomes an
            // object and has("name") is still true.
            const bool takesValues = !leftOut && (!m_query || (flag->use & ValueInQuery));
            // The stored pointer leads into the syntax's own list of flags. The built-in query and
            // edit flags are not recorded here; isQuery and isEdit report them.
            m_uses.push_back({flag, takesValues ? readFlagValues(*flag, arguments, next) : std::vector<Value>()});
        }
    }
    if (m_query && m_edit)
        throw Error("A command cannot query and edit at once.");
    if (m_objects.size() < syntax.minObjects)
        throw Error("Too few objects or values.");
    // The first surplus object is named; the test guarantees that its index exists.
    if (m_objects.size() > syntax.maxObjects)
        throw Error("Too many objects or values: " + m_objects[syntax.maxObjects].toString());
}

const Arguments::Use* Arguments::lastUse(std::string_view flag) const
{
    // Searching from the back lets the last use win: after "-n a -n b" the value is "b".
    const auto found =
        std::find_if(m_uses.rbegin(), m_uses.rend(), [&](const Use& use) { return use.flag->longName == flag; });
    return found == m_uses.rend() ? nullptr : &*found;
}

bool Arguments::has(std::string_view flag) const
{
    return lastUse(flag) != nullptr;
}

const Value& Arguments::value(std::string_view flag, std::size_t index) const
{
    // Static, so that the returned reference stays valid when there is no value to refer to.
    static const Value none;
    const Use* use = lastUse(flag);
    return use && index < use->values.size() ? use->values[index] : none;
}

std::string Arguments::string(std::string_view flag, const std::string& fallback) const
{
    return value(flag).isNone() ? fallback : value(flag).toString();
}

int Arguments::integer(std::string_view flag, int fallback) const
{
    return value(flag).isNone() ? fallback : integerArgument(value(flag));
}

double Arguments::number(std::string_view flag, double fallback) const
{
    return value(flag).isNone() ? fallback : numberArgument(value(flag));
}

bool Arguments::boolean(std::string_view flag, bool fallback) const
{
    // Three cases: a flag not given yields the fallback, one given without a value means true, and
    // otherwise its value decides.
    if (!has(flag))
        return fallback;
    return value(flag).isNone() || booleanArgument(value(flag));
}

StringArray Arguments::strings(std::string_view flag) const
{
    StringArray result;
    for (const Use& use : m_uses) {
        // Uses without values, as in query mode, are skipped. A first value that is an array
        // contributes all its elements.
        if (use.flag->longName == flag && !use.values.empty())
            std::ranges::copy(use.values.front().toStrings(), std::back_inserter(result));
    }
    return result;
}

StringArray Arguments::objectNames() const
{
    StringArray names;
    for (const Value& object : m_objects)
        names.push_back(object.toString());
    return names;
}

std::string Arguments::object(std::size_t index) const
{
    if (index >= m_objects.size())
        throw Error("Too few objects or values.");
    return m_objects[index].toString();
}

double numberArgument(const Value& value)
{
    const auto* text = value.getIf<std::string>();
    // Only text needs the strict reading; other types follow Value::toFloat, which gives a
    // vector's length and throws for arrays. For text, toFloat would quietly turn "abc" into 0.
    if (!text)
        return value.toFloat();
    const Value literal = wordValue(*text);
    if (!literal.isNumber())
        throw Error("Expected a number, got " + quote(*text) + ".");
    return literal.toFloat();
}

int integerArgument(const Value& value)
{
    // Going through double truncates fractions, so 2.7 gives 2, and limits large values to the
    // range of int.
    return Value(numberArgument(value)).toInt();
}

bool booleanArgument(const Value& value)
{
    return numberArgument(value) != 0;
}

} // namespace mel
