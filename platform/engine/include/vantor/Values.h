// The plain values that cross the engine's interface: vectors, matrices, arrays and sample times.
#pragma once

#include <vantor/Ids.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Vantor {

template <class T>
struct Vec2 {
    T x{}, y{};
    bool operator==(const Vec2&) const = default;
};

template <class T>
struct Vec3 {
    T x{}, y{}, z{};
    bool operator==(const Vec3&) const = default;
};

template <class T>
struct Vec4 {
    T x{}, y{}, z{}, w{};
    bool operator==(const Vec4&) const = default;
};

/// Three rows of four, with the translation in the fourth column. It starts as all zeros.
template <class T>
struct Matrix {
    T m[3][4]{};

    static constexpr Matrix identity() { return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}; }
    bool operator==(const Matrix&) const = default;
};

/// A view of elements that somebody else owns.
template <class T>
struct ApiArray {
    const T* data = nullptr;
    std::size_t size = 0;

    const T& operator[](std::size_t index) const { return data[index]; }
    const T* begin() const { return data; }
    const T* end() const { return data + size; }
};

/// The times that the samples of an animated attribute belong to.
struct ApiTimeSampling {
    /// The end time that stands for "at the last sample".
    static constexpr float endTimeAuto() { return std::numeric_limits<float>::lowest(); }

    explicit ApiTimeSampling(float period = 0, float endTime = endTimeAuto(),
                             AnimationType::Id animationType = AnimationType::Once)
        : period(period), endTime(endTime), animationType(animationType)
    {
    }

    std::vector<float> times; ///< ascending, in seconds

    // This engine plays every animation once and holds its first and last sample, whatever these say.
    float period;
    float endTime;
    AnimationType::Id animationType;
};

/// The attribute type that holds a `T`.
template <class T>
inline constexpr AttributeType attributeTypeOf = AttrType::None;
// clang-format off
template <> inline constexpr AttributeType attributeTypeOf<bool> = AttrType::Bool;
template <> inline constexpr AttributeType attributeTypeOf<int> = AttrType::Int;
template <> inline constexpr AttributeType attributeTypeOf<unsigned> = AttrType::Int;
template <> inline constexpr AttributeType attributeTypeOf<Vec2<int>> = AttrType::Int2;
template <> inline constexpr AttributeType attributeTypeOf<Vec3<int>> = AttrType::Int3;
template <> inline constexpr AttributeType attributeTypeOf<Vec4<int>> = AttrType::Int4;
template <> inline constexpr AttributeType attributeTypeOf<float> = AttrType::Float;
template <> inline constexpr AttributeType attributeTypeOf<Vec2<float>> = AttrType::Float2;
template <> inline constexpr AttributeType attributeTypeOf<Vec3<float>> = AttrType::Float3;
template <> inline constexpr AttributeType attributeTypeOf<Vec4<float>> = AttrType::Float4;
template <> inline constexpr AttributeType attributeTypeOf<const char*> = AttrType::String;
template <> inline constexpr AttributeType attributeTypeOf<std::uint8_t> = AttrType::Byte;
template <> inline constexpr AttributeType attributeTypeOf<Matrix<float>> = AttrType::Matrix;
template <> inline constexpr AttributeType attributeTypeOf<std::int64_t> = AttrType::Long;
// clang-format on

template <class T>
concept AttributeElement = attributeTypeOf<T>
!= AttrType::None;

/// The caller's elements on their way into an attribute. The typed setters fill it in.
struct RawValue {
    AttributeType type = AttrType::None;
    const void* elements = nullptr;
    std::size_t count = 1; ///< over all samples
    bool isArray = false;
    const ApiTimeSampling* sampling = nullptr; ///< null when not animated
    std::size_t sampleCount = 1;
};

} // namespace Vantor
