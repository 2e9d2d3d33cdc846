// The values of plugs as setAttr takes them, getAttr gives them and scene files hold them.
#pragma once

#include "graph/Plug.h"
#include "mel/Value.h"

#include <span>

namespace host {

/// Takes the values of a statement one by one. Throws Error for one that is missing or of the wrong kind.
class ValueReader {
public:
    explicit ValueReader(std::span<const mel::Value> values) : m_values(values) {}

    double number();
    int integer();
    std::string string();
    /// The length of a list that follows. It is refused unless that many items of `valuesPerItem` are there.
    std::size_t count(std::size_t valuesPerItem = 1);
    const mel::Value& next();

    std::size_t remaining() const { return m_values.size() - m_position; }
    void expectEnd() const;

private:
    [[noreturn]] void fail() const;

    std::span<const mel::Value> m_values;
    std::size_t m_position = 0;
};

/// Reads the values that follow `-type`, for `plugCount` plugs; those of a tuple such as "double3" stay apart, and
/// numbers keep the user's units. Nothing for an unknown type. Throws Error if they are malformed.
std::optional<std::vector<Value>> parseValues(const std::string& type, std::span<const mel::Value> values,
                                              std::size_t plugCount);

/// Reads the values that follow `-type` as parseValues does, before it is known which plugs take them, and throws Error
/// for those that no plug could take: a number that is none, a tuple or list cut short, data that its reader refuses.
void checkValues(const std::string& type, std::span<const mel::Value> values);

/// What follows the plug's name in a setAttr statement. Empty if such a value cannot be written.
std::string valueText(const Attribute& attribute, const Value& value);
/// The shortest text that reads back as the same number.
std::string numberText(double number);
std::string numberText(float number);

/// No value for data that MEL has no type for.
mel::Value toMel(const Attribute& attribute, const Value& value);
/// Reads the numbers at and below a plug, in the user's units. Throws Error if there is anything else.
void appendNumbers(const Plug& plug, const Context& context, mel::FloatArray& numbers);

} // namespace host
