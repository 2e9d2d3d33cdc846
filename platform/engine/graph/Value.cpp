/*
 * Copies the caller's elements into shared storage and reads them back at a time, or as another
 * type of the same scalar kind. The layout table supplies the sizes for all of this. A timed read
 * has two steps: `blendAt` turns the time into two sample indices and a weight, and `read` applies
 * them to the first element. Copies of a value share the storage, so code that needs other
 * contents allocates a new buffer and never writes to the old one.
 */
#include "Value.h"

#include <algorithm>
#include <cstring>

using namespace Vantor;

namespace engine {
namespace {

using Scalar = ElementLayout::Scalar;

// Takes an array of C strings and makes owned strings of them, with a null entry becoming an empty
// string.
std::shared_ptr<const void> copyTexts(const RawValue& raw)
{
    std::shared_ptr<std::string[]> texts(new std::string[raw.count]);
    const auto* source = static_cast<const char* const*>(raw.elements);
    for (std::size_t i = 0; i < raw.count; ++i)
        texts[i] = source[i] ? source[i] : "";
    // The conversion to `const void` keeps the array deleter, so the strings are still destroyed
    // one by one.
    return texts;
}

// Elements of another size lose or gain trailing components. From float3 to float, 4 of every 12
// bytes are copied; from float to float3, the other 8 bytes stay zero.
std::shared_ptr<const void> copyNumbers(const RawValue& raw, std::size_t elementBytes)
{
    std::shared_ptr<std::byte[]> bytes(new std::byte[raw.count * elementBytes]);
    const auto* source = static_cast<const std::byte*>(raw.elements);
    const std::size_t sourceBytes = layoutOf(raw.type).bytes;
    if (sourceBytes == elementBytes) {
        std::memcpy(bytes.get(), source, raw.count * elementBytes);
        return bytes;
    }
    std::memset(bytes.get(), 0, raw.count * elementBytes);
    for (std::size_t i = 0; i < raw.count; ++i)
        std::memcpy(bytes.get() + i * elementBytes, source + i * sourceBytes, std::min(sourceBytes, elementBytes));
    return bytes;
}

bool sameBytes(const void* left, const void* right, std::size_t count)
{
    // The count is tested first because a value without elements has a null pointer, which
    // `memcmp` must not get.
    return count == 0 || left == right || std::memcmp(left, right, count) == 0;
}

/// Wraps, so that a default of 0xFFFFFFFF gives a full bit mask.
int toInt(double number)
{
    // A direct cast to int is undefined for numbers outside its range, so the number goes through
    // 64 bits, where 4294967295 fits and then wraps to -1.
    constexpr double limit = 0xFFFFFFFF;
    return static_cast<int>(static_cast<std::int64_t>(std::clamp(number, -limit, limit)));
}

} // namespace

const ElementLayout& layoutOf(AttributeType type)
{
    // In the order of the attribute types' numbers.
    static constexpr ElementLayout layouts[] = {
        {},
        {Scalar::Bool, 1, sizeof(bool), "bool"},
        {Scalar::Int, 1, sizeof(int), "int"},
        {Scalar::Int, 2, sizeof(Vec2<int>), "int2"},
        {Scalar::Int, 3, sizeof(Vec3<int>), "int3"},
        {Scalar::Int, 4, sizeof(Vec4<int>), "int4"},
        {Scalar::Float, 1, sizeof(float), "float"},
        {Scalar::Float, 2, sizeof(Vec2<float>), "float2"},
        {Scalar::Float, 3, sizeof(Vec3<float>), "float3"},
        {Scalar::Float, 4, sizeof(Vec4<float>), "float4"},
        {Scalar::Text, 1, sizeof(std::string), "string"},
        {Scalar::Text, 1, sizeof(std::string), "file name"},
        {Scalar::Byte, 1, sizeof(std::uint8_t), "byte"},
        {Scalar::Float, 12, sizeof(Matrix<float>), "matrix"},
        {Scalar::Long, 1, sizeof(std::int64_t), "long"},
    };
    // The type is the index, so a new row must stand at its type's number. Numbers past the end
    // get the layout of `AttrType::None`.
    return layouts[type < std::size(layouts) ? type : AttrType::None];
}

bool isConvertible(AttributeType from, AttributeType to)
{
    // Only the number of components may differ, so an int never converts to a float. A matrix has
    // float components too, but converts only to a matrix.
    return layoutOf(from).scalar == layoutOf(to).scalar && (from == AttrType::Matrix) == (to == AttrType::Matrix);
}

// `raw.count` covers the elements of all samples together. If there is sampling, it needs at least
// one time, since `size()` divides by the number of times.
Value::Value(AttributeType type, const RawValue& raw) : m_Type(type), m_IsArray(raw.isArray), m_Count(raw.count)
{
    if (m_Count > 0)
        m_Elements = isText() ? copyTexts(raw) : copyNumbers(raw, elementBytes());
    if (raw.sampling)
        m_Times = std::make_shared<const std::vector<float>>(raw.sampling->times);
}

Value Value::defaultOf(const AttributeSpec& spec)
{
    if (spec.isArray)
        return Value(spec.type, {spec.type, nullptr, 0, true});
    return single(spec.type, spec.defaultValue, spec.defaultText);
}

Value Value::single(AttributeType type, const Numbers& numbers, const std::string& text)
{
    // Hands over the element under its own C++ type and lets the constructor convert it. For a
    // float attribute, the Vec3 {1, 0, 0} is cut to 1; for a float4, a fourth component of 0 is
    // added.
    const auto make = [type]<class T>(const T& element) { return Value(type, {attributeTypeOf<T>, &element}); };
    const auto [x, y, z] = numbers;
    // Must come before the switch, where a matrix would count as a float type and be filled from
    // the three numbers.
    if (type == AttrType::Matrix)
        return make(Matrix<float>::identity());
    switch (layoutOf(type).scalar) {
    case Scalar::Bool: return make(x != 0);
    case Scalar::Byte: return make(static_cast<std::uint8_t>(toInt(x)));
    case Scalar::Int: return make(Vec3<int>{toInt(x), toInt(y), toInt(z)});
    case Scalar::Long: return make(static_cast<std::int64_t>(x));
    case Scalar::Float: return make(Vec3<float>{float(x), float(y), float(z)});
    case Scalar::Text: return make(text.c_str());
    case Scalar::None: break;
    }
    return {};
}

bool Value::isText() const
{
    return layoutOf(m_Type).scalar == Scalar::Text;
}

std::span<const std::string> Value::texts() const
{
    if (!isText())
        return {};
    return {static_cast<const std::string*>(m_Elements.get()), m_Count};
}

std::span<const std::byte> Value::bytes() const
{
    return {static_cast<const std::byte*>(m_Elements.get()), isText() ? 0 : m_Count * elementBytes()};
}

// The times must ascend. With samples at 0, 1 and 3, time 1.5 gives before 1, after 2 and weight
// (1.5 - 1) / (3 - 1) = 0.25.
Value::Blend Value::blendAt(float time) const
{
    const std::span<const float> samples = times();
    // Written as a negation so that a NaN time gets the first sample as well.
    if (samples.empty() || !(time > samples.front()))
        return {};
    if (time >= samples.back())
        return {samples.size() - 1, samples.size() - 1, 0};
    // The time now lies between the first and the last sample, so `after` is at least 1 and a
    // valid index, and the divisor below is above zero.
    const std::size_t after = std::ranges::upper_bound(samples, time) - samples.begin();
    const std::size_t before = after - 1;
    return {before, after, (time - samples[before]) / (samples[after] - samples[before])};
}

// Leaves `result` untouched when there is nothing to read or the types don't convert, so callers
// set it to zero first. If `type` has more components than the value, the extra ones also keep
// what the caller put there.
void Value::read(const Blend& blend, AttributeType type, void* result) const
{
    if (m_Count == 0 || isText() || !isConvertible(m_Type, type))
        return;
    const std::size_t size = std::min(elementBytes(), layoutOf(type).bytes);
    // The samples of the first element come first in the storage, so the sample index is also the
    // element index.
    const std::byte* before = bytes().data() + blend.before * elementBytes();
    if (blend.weight == 0 || layoutOf(m_Type).scalar != Scalar::Float) {
        std::memcpy(result, before, size);
        return;
    }
    const auto* from = reinterpret_cast<const float*>(before);
    const auto* to = reinterpret_cast<const float*>(bytes().data() + blend.after * elementBytes());
    // Has room for a matrix, the largest float type in the layout table.
    float blended[sizeof(Matrix<float>) / sizeof(float)];
    for (std::size_t i = 0; i < size / sizeof(float); ++i)
        blended[i] = from[i] + (to[i] - from[i]) * blend.weight;
    std::memcpy(result, blended, size);
}

std::string Value::textAt(float time) const
{
    return texts().empty() ? std::string() : texts()[blendAt(time).before];
}

std::string Value::text() const
{
    return texts().empty() ? std::string() : texts().front();
}

Value Value::firstSample() const
{
    Value first = *this;
    first.m_Times = nullptr;
    // The counts come from `this`, since `first` has already lost its times and would take every
    // element for one sample.
    first.m_Count = size();
    // With one element or one sample, the wanted elements already lead the shared storage, so no
    // new buffer is needed.
    if (first.m_Count <= 1 || sampleCount() == 1)
        return first;

    if (isText()) {
        std::shared_ptr<std::string[]> picked(new std::string[size()]);
        // Takes one element from each run of samples: with 2 elements and 3 samples, those at 0
        // and 3.
        for (std::size_t i = 0; i < size(); ++i)
            picked[i] = texts()[i * sampleCount()];
        first.m_Elements = picked;
    } else {
        const std::size_t step = elementBytes();
        std::shared_ptr<std::byte[]> picked(new std::byte[size() * step]);
        for (std::size_t i = 0; i < size(); ++i)
            std::memcpy(picked.get() + i * step, bytes().data() + i * sampleCount() * step, step);
        first.m_Elements = picked;
    }
    return first;
}

bool Value::isConstant() const
{
    const std::size_t step = elementBytes();
    for (std::size_t i = 0; isAnimated() && i < m_Count; ++i) {
        // The index of the same element's first sample: with 3 samples, element 4 is compared with
        // 4 - 4 % 3 = 3.
        const std::size_t first = i - i % sampleCount();
        if (isText() ? texts()[i] != texts()[first] : !sameBytes(&bytes()[i * step], &bytes()[first * step], step))
            return false;
    }
    return true;
}

// Texts and numbers share one expression, because `bytes()` is empty for texts and `texts()` is
// empty for numbers. The count is compared before the bytes, so both buffers are long enough.
bool Value::operator==(const Value& other) const
{
    return m_Type == other.m_Type && m_IsArray == other.m_IsArray && m_Count == other.m_Count &&
           std::ranges::equal(times(), other.times()) && std::ranges::equal(texts(), other.texts()) &&
           sameBytes(m_Elements.get(), other.m_Elements.get(), bytes().size());
}

bool Value::holds(const RawValue& raw) const
{
    const bool sameTimes = raw.sampling ? std::ranges::equal(times(), raw.sampling->times) : !isAnimated();
    return raw.type == m_Type && !isText() && raw.isArray == m_IsArray && raw.count == m_Count && sameTimes &&
           sameBytes(m_Elements.get(), raw.elements, bytes().size());
}

} // namespace engine
