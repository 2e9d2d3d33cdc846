/*
 * Converts attribute values between MEL values, the graph's Value and the text of a setAttr call.
 * Input runs through a ValueReader, whose position advances with each value and appears in its
 * errors; parseValues picks the way to read by type name, and checkValues uses the same readers
 * just to find errors. In the other direction, valueText writes text and toMel gives script
 * values. kListTypes holds both directions for lists, so the two must stay in step.
 */
#include "commands/ValueText.h"

#include "commands/AttributeTypes.h"
#include "graph/AttributeBuilder.h"
#include "graph/Error.h"
#include "graph/PluginData.h"
#include "mel/Syntax.h"

#include <maya/MPoint.h>
#include <maya/MPxData.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace host {
namespace {

using Values = std::vector<mel::Value>;

/// How one item of a list is read from values and turned into them.
template <class T>
struct Item;

// The general template has no definition, so a list of a type without a specialization does not
// compile.
template <>
struct Item<int> {
    static int read(ValueReader& values) { return values.integer(); }
    static Values spread(int item) { return {item}; }
};
template <>
struct Item<double> {
    static double read(ValueReader& values) { return values.number(); }
    static Values spread(double item) { return {item}; }
};
template <>
struct Item<std::string> {
    static std::string read(ValueReader& values) { return values.string(); }
    static Values spread(const std::string& item) { return {item}; }
};
template <>
struct Item<MVector> {
    // Braces make the three calls run from left to right, so x is read before y and z. Parentheses
    // would not promise that order.
    static MVector read(ValueReader& values) { return {values.number(), values.number(), values.number()}; }
    static Values spread(const MVector& item) { return {item.x, item.y, item.z}; }
};
template <>
struct Item<MPoint> {
    static MPoint read(ValueReader& in) { return {in.number(), in.number(), in.number(), in.number()}; }
    static Values spread(const MPoint& item) { return {item.x, item.y, item.z, item.w}; }
};

// The lambdas in listOf capture nothing, so they fit into plain function pointers and the table
// can be constexpr.
struct ListType {
    const char* name;
    MFn::Type kind;
    Value (*read)(ValueReader&, MFn::Type);
    /// The length, then the items.
    Values (*spread)(const Value&);
};

template <class T>
constexpr ListType listOf(const char* name, MFn::Type kind)
{
    return {name, kind,
            [](ValueReader& values, MFn::Type kind) -> Value {
                // The length comes first and is checked by count() before the vector is allocated.
                std::vector<T> items(values.count());
                std::ranges::generate(items, [&] { return Item<T>::read(values); });
                return makeData(kind, std::move(items));
            },
            [](const Value& value) {
                // The pointer is not tested, so spread must come from the entry that listTypeOf
                // found for this value. Two vectors give seven values: the count 2 and six
                // numbers.
                const std::vector<T>& items = *value.content<std::vector<T>>();
                Values values{int(items.size())};
                for (const T& item : items)
                    std::ranges::move(Item<T>::spread(item), std::back_inserter(values));
                return values;
            }};
}

// Reading finds a row by name, writing by kind. The first two rows both hold strings, so the
// content type alone could not tell them apart.
constexpr ListType kListTypes[] = {listOf<std::string>("stringArray", MFn::kStringArrayData),
                                   listOf<std::string>("componentList", MFn::kComponentListData),
                                   listOf<int>("Int32Array", MFn::kIntArrayData),
                                   listOf<double>("doubleArray", MFn::kDoubleArrayData),
                                   listOf<MVector>("vectorArray", MFn::kVectorArrayData),
                                   listOf<MPoint>("pointArray", MFn::kPointArrayData)};

const ListType* listTypeOf(const Value& value)
{
    // kInvalid is in no row, so a value without data ends in null.
    const auto found =
        std::ranges::find(kListTypes, value.data() ? value.data()->apiType() : MFn::kInvalid, &ListType::kind);
    return found == std::end(kListTypes) ? nullptr : found;
}

// Goes row by row, in the order in which readMatrix takes the cells.
mel::FloatArray cellsOf(const MMatrix& matrix)
{
    mel::FloatArray cells;
    for (const auto& row : matrix.matrix)
        cells.insert(cells.end(), std::begin(row), std::end(row));
    return cells;
}

Value readMatrix(ValueReader& values)
{
    MMatrix matrix;
    for (auto& row : matrix.matrix)
        for (double& cell : row)
            cell = values.number();
    return matrix;
}

// Hands over the values that remain, as the length is known to the plug-in alone. That is why
// parseValues allows such a type for a single plug.
Value readPluginData(const DataType& type, ValueReader& values)
{
    MArgList arguments;
    while (values.remaining() > 0) {
        const mel::Value& value = values.next();
        if (value.type() == mel::Type::Int)
            arguments.addArg(value.toInt());
        else if (value.isNumber())
            arguments.addArg(value.toFloat());
        else
            arguments.addArg(value.toString().c_str());
    }
    const std::shared_ptr<PluginData> data = PluginData::create(type.id);
    unsigned position = 0;
    if (!data || !data->get()->readASCII(arguments, position))
        throw Error("Error reading data of type " + type.name + ".");
    return DataPtr(data);
}

std::string pluginDataText(MPxData& data)
{
    std::ostringstream stream;
    if (!data.writeASCII(stream))
        return {};
    return "-type " + mel::quote(data.name().asChar()) + " " + stream.str();
}

std::string literal(const mel::Value& value)
{
    return value.isString() ? mel::quote(value.toString()) : numberText(value.toFloat());
}

template <class Number>
std::string shortestText(Number number)
{
    // The shortest text that reads back as the same number has at most 24 characters for a double,
    // as in -1.7976931348623157e+308, so 32 are enough.
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

} // namespace

void ValueReader::fail() const
{
    // next() has already moved on, so the position is that of the value just read, counted from 1.
    throw Error("Error reading data element number " + std::to_string(m_position) + ".");
}

const mel::Value& ValueReader::next()
{
    if (m_position == m_values.size())
        throw Error("Not enough data was provided.");
    return m_values[m_position++];
}

double ValueReader::number()
{
    const mel::Value& value = next();
    if (value.isNumber())
        return value.toFloat();
    const std::string text = value.toString();
    // Special spellings are matched before the general conversion: "-1.#INF" gives minus infinity.
    // The sign of a NaN is dropped.
    if (text.ends_with("nan") || text.ends_with("#IND") || text.ends_with("#QNAN"))
        return NAN;
    if (text == "inf" || text == "-inf" || text.ends_with("#INF"))
        return text.starts_with('-') ? -INFINITY : INFINITY;
    try {
        return mel::numberArgument(value);
    } catch (const Error&) {
        // Replaces the conversion's own message with one that gives the element number. fail()
        // throws, so no return is needed.
        fail();
    }
}

int ValueReader::integer()
{
    const double value = number();
    // Negated so that NaN, for which <= is false, is refused too. So is -2147483648, whose
    // absolute value is above INT32_MAX. Fractions are cut off: 2.7 gives 2.
    if (!(std::abs(value) <= INT32_MAX))
        fail();
    return int(value);
}

std::string ValueReader::string()
{
    return next().toString();
}

std::size_t ValueReader::count(std::size_t valuesPerItem)
{
    const int items = integer();
    // The sign is tested first, because a negative count would become a huge unsigned number in
    // the product. At three values per item and seven left, 2 passes and 3 fails.
    if (items < 0 || items * valuesPerItem > remaining())
        fail();
    return items;
}

void ValueReader::expectEnd() const
{
    if (remaining() > 0)
        throw Error("Too much data was provided.");
}

// Numeric tuples come back flat: double3 for two plugs gives six values, which the caller spreads.
// nullopt means that the type is not handled here, while too few or too many values throw.
std::optional<std::vector<Value>> parseValues(const std::string& type, std::span<const mel::Value> values,
                                              std::size_t plugCount)
{
    ValueReader reader(values);
    const auto readAll = [&](std::size_t count, auto readOne) {
        std::vector<Value> parsed;
        while (parsed.size() < count)
            parsed.push_back(readOne());
        reader.expectEnd();
        return parsed;
    };
    const auto readNumber = [&] { return Value(reader.number()); };

    // Without a type, the number of values decides and plugCount plays no part.
    if (type.empty())
        return readAll(values.size(), readNumber);
    if (type == "string")
        return readAll(plugCount, [&] { return Value(reader.string()); });
    if (type == "matrix" && values.front() == mel::Value("xform"))
        return std::nullopt;
    if (type == "matrix")
        return readAll(plugCount, [&] { return readMatrix(reader); });
    // setAttributeType fills in the tuple, so it must run before the kind is tested.
    if (Attribute tuple; setAttributeType(tuple, type) && tuple.kind == Attribute::Kind::Numeric)
        return readAll(plugCount * attr::componentsOf(tuple.numericType).count, readNumber);
    for (const ListType& list : kListTypes)
        if (type == list.name)
            return readAll(plugCount, [&] { return list.read(reader, list.kind); });
    if (const DataType* dataType = findDataType(type); dataType && plugCount == 1)
        return std::vector{readPluginData(*dataType, reader)};
    return std::nullopt;
}

// Checks values without knowing the plugs, by working out how many they would fill. The parsed
// result is dropped, and a type that parseValues does not know passes without an error.
void checkValues(const std::string& type, std::span<const mel::Value> values)
{
    if (values.empty() || (type == "matrix" && values.front() == mel::Value("xform")))
        return;
    // As many plugs as the values fill, and one for fewer.
    const auto plugsFor = [&](std::size_t valuesPerPlug) {
        // For a matrix, 32 numbers make two plugs. With 20 it is one, and parseValues then finds
        // four too many; with 10 it is also one, and it finds too few.
        return std::max<std::size_t>(1, values.size() / valuesPerPlug);
    };
    std::size_t plugs = 1;
    if (type == "string")
        plugs = values.size();
    else if (type == "matrix")
        plugs = plugsFor(16);
    else if (Attribute tuple; setAttributeType(tuple, type) && tuple.kind == Attribute::Kind::Numeric)
        plugs = plugsFor(attr::componentsOf(tuple.numericType).count);
    for (const ListType& list : kListTypes) {
        if (type == list.name) {
            // A list carries its own length, so lists are read one after another until the values
            // run out.
            for (ValueReader reader(values); reader.remaining() > 0;)
                list.read(reader, list.kind);
            return;
        }
    }
    parseValues(type, values, plugs);
}

std::string numberText(double number)
{
    return shortestText(number);
}

// A float needs its own form: 0.1f widened to double would be written as 0.10000000149011612.
std::string numberText(float number)
{
    return shortestText(number);
}

// Numbers are written bare and other values with -type. A value of no known form gives an empty
// string.
std::string valueText(const Attribute& attribute, const Value& value)
{
    if (value.isNumber()) {
        if (attribute.numericType == MFnNumericData::kBoolean)
            return value.toBool() ? "yes" : "no";
        if (value.isInteger())
            return std::to_string(value.toInt64());
        const double number = toUiUnit(value.toDouble(), attribute.unit);
        return attribute.numericType == MFnNumericData::kFloat ? numberText(float(number)) : numberText(number);
    }
    if (value.isString())
        return "-type \"string\" " + mel::quote(value.toString());
    if (MPxData* data = pluginDataOf(value))
        return pluginDataText(*data);

    std::string text;
    if (const MMatrix* matrix = value.content<MMatrix>()) {
        text = "-type \"matrix\"";
        for (const double cell : cellsOf(*matrix))
            text += " " + numberText(cell);
    } else if (const ListType* list = listTypeOf(value)) {
        text = "-type " + mel::quote(list->name);
        for (const mel::Value& item : list->spread(value))
            text += " " + literal(item);
    }
    return text;
}

mel::Value toMel(const Attribute& attribute, const Value& value)
{
    // Integers must go first, since the next test would send them through the unit conversion.
    if (value.isInteger())
        return value.toInt();
    if (value.isNumber())
        return toUiUnit(value.toDouble(), attribute.unit);
    if (value.isString() || attribute.dataType == MFnData::kString)
        return value.toString();
    if (const MMatrix* matrix = value.content<MMatrix>())
        return cellsOf(*matrix);
    const ListType* list = listTypeOf(value);
    if (!list)
        return {};

    const Values values = list->spread(value);
    // The count stands first, so the element type comes from the last value and the index is
    // shifted by one.
    mel::Value items = mel::Value::initial(mel::arrayOf(values.back().type()));
    for (std::size_t i = 1; i < values.size(); ++i)
        items.setElement(i - 1, values[i]);
    // An empty list has just its count, whose type says nothing about the items, so the result is
    // an empty value.
    return values.size() > 1 ? items : mel::Value();
}

// Flattens arrays and compounds into one list, depth first. On an error, the numbers appended so
// far stay in it.
void appendNumbers(const Plug& plug, const Context& context, mel::FloatArray& numbers)
{
    if (plug.isArray()) {
        // Evaluated before the elements are listed, because a computation can decide which ones
        // exist.
        plug.evaluate(context);
        for (const int index : plug.elements())
            appendNumbers(plug.element(index), context, numbers);
    } else if (plug.attribute->isNumber()) {
        numbers.push_back(toMel(*plug.attribute, plug.read(context)).toFloat());
    } else if (plug.attribute->children.empty()) {
        throw Error("The value of '" + plug.name() + "' is not numeric and must be read by itself.");
    } else {
        for (std::size_t i = 0; i < plug.attribute->children.size(); ++i)
            appendNumbers(plug.child(i), context, numbers);
    }
}

} // namespace host
