// What an attribute holds: one element or an array, for one time or for several.
//
// A value never changes and copies share its elements, so the renderer can keep one and read it without the lock.
#pragma once

#include "TypeTable.h"

#include <vantor/Values.h>

#include <memory>
#include <span>
#include <string>

namespace engine {

/// How an attribute type is laid out in memory.
struct ElementLayout {
    enum class Scalar { None, Bool, Byte, Int, Long, Float, Text };

    Scalar scalar = Scalar::None;
    std::size_t components = 0;
    std::size_t bytes = 0;
    const char* name = "none";
};

const ElementLayout& layoutOf(Vantor::AttributeType type);

/// Whether a single value of one type can stand for one of the other, by dropping components or adding zeros.
bool isConvertible(Vantor::AttributeType from, Vantor::AttributeType to);

class Value {
public:
    /// Where a time lies: `weight` of the way from sample `before` to sample `after`.
    struct Blend {
        std::size_t before = 0;
        std::size_t after = 0;
        float weight = 0;
    };

    /// No type and no elements. It reads as zero.
    Value() = default;

    /// Copies the caller's elements as elements of `type`, to which they must be convertible.
    Value(Vantor::AttributeType type, const Vantor::RawValue& raw);

    static Value defaultOf(const AttributeSpec& spec);
    static Value single(Vantor::AttributeType type, const Numbers& numbers, const std::string& text);

    Vantor::AttributeType type() const { return m_Type; }
    bool isArray() const { return m_IsArray; }
    bool isAnimated() const { return m_Times != nullptr; }

    /// Empty when not animated.
    std::span<const float> times() const { return m_Times ? std::span(*m_Times) : std::span<const float>(); }
    std::size_t sampleCount() const { return m_Times ? m_Times->size() : 1; }

    /// The number of elements in one sample.
    std::size_t size() const { return m_Count / sampleCount(); }

    /// Element j of sample i is at j * sampleCount() + i. Empty unless `T` is the element type.
    template <class T>
    std::span<const T> elements() const
    {
        return {static_cast<const T*>(m_Elements.get()),
                m_Type == Vantor::attributeTypeOf<T> && !isText() ? m_Count : 0};
    }
    std::span<const std::string> texts() const;

    /// The elements of any type but text.
    std::span<const std::byte> bytes() const;

    /// Times outside the samples get the first or the last one.
    Blend blendAt(float time) const;

    /// The first element at a time: floats are interpolated, the rest held. Zero unless it converts to `T`.
    template <class T>
    T at(float time) const
    {
        T result{};
        read(blendAt(time), Vantor::attributeTypeOf<T>, &result);
        return result;
    }
    std::string textAt(float time) const;

    /// The first element of the first sample.
    template <class T>
    T first() const
    {
        T result{};
        read({}, Vantor::attributeTypeOf<T>, &result);
        return result;
    }
    std::string text() const;

    void read(const Blend& blend, Vantor::AttributeType type, void* result) const;

    Value firstSample() const;

    /// Whether all samples are alike.
    bool isConstant() const;

    /// Bit for bit, so a NaN equals itself.
    bool operator==(const Value& other) const;

    /// The same test without making a value first. It is false for texts and for elements that need converting.
    bool holds(const Vantor::RawValue& raw) const;

    bool isText() const;

private:
    std::size_t elementBytes() const { return layoutOf(m_Type).bytes; }

    Vantor::AttributeType m_Type = Vantor::AttrType::None;
    bool m_IsArray = false;
    std::size_t m_Count = 0;
    std::shared_ptr<const void> m_Elements;
    std::shared_ptr<const std::vector<float>> m_Times;
};

} // namespace engine
