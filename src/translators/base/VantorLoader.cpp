#include "translators/base/VantorLoader.h"

#include <maya/MColorArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <vantor/ApiNode.h>

#include <algorithm>
#include <new>

using namespace Vantor;

namespace {

/// The u and v arrays of a set, read as one array.
struct UvValues {
    const VantorLoader::UVData::UVSet* set;

    unsigned length() const { return set->uValues.length(); }
    Vec3<float> operator[](unsigned index) const { return {set->uValues[index], set->vValues[index], 0}; }
};

struct UvIds {
    const VantorLoader::UVData::UVSet* set;

    unsigned length() const { return set->uvIds.length(); }
    const int& operator[](unsigned index) const { return set->uvIds[index]; }
};

template <class View>
std::vector<View> viewsOfSet(const VantorLoader::UVData& uvData, unsigned set)
{
    std::vector<View> views;
    if (set < uvData.setCount) {
        for (const VantorLoader::UVData::UVSample& sample : uvData.samples)
            views.push_back({&sample[set]});
    }
    return views;
}

template <AttributeElement T>
T toElement(const T& value)
{
    return value;
}

Vec3<float> toElement(const MColor& color)
{
    return {color.r, color.g, color.b};
}

Vec3<float> toElement(const MFloatPoint& point)
{
    return {point.x, point.y, point.z};
}

Vec3<float> toElement(const MFloatVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

template <class Array>
std::size_t lengthOf(const Array& array)
{
    if constexpr (requires { array.length(); })
        return array.length();
    else
        return array.size();
}

template <class T>
void setPlainArray(ApiNode* node, AttributeId attribute, const T* elements, std::size_t count)
{
    node->clearAnim(attribute);
    node->set(attribute, elements, count, false);
}

template <class T>
void setSingleValues(ApiNode* node, AttributeId attribute, const ApiTimeSampling& sampling, std::span<const T> values,
                     std::size_t sampleCount, const T& fallback)
{
    if (sampleCount > 1 && values.size() == sampleCount) {
        node->setAnim(attribute, sampling, values.data(), sampleCount, false);
        return;
    }
    node->clearAnim(attribute);
    node->set(attribute, sampleCount == 1 && !values.empty() ? values[0] : fallback, false);
}

} // namespace

bool VantorLoader::reserveScratch(std::size_t bytes)
{
    if (bytes <= m_uiScratchSize)
        return true;
    m_pScratch.reset(); // first, so that the old and the new buffer never exist together
    m_pScratch.reset(new (std::nothrow) std::byte[bytes]);
    m_uiScratchSize = m_pScratch ? bytes : 0;
    return m_pScratch != nullptr;
}

template <class Samples>
bool VantorLoader::loadSamples(ApiNode* node, AttributeId attribute, const ApiTimeSampling& sampling,
                               const Samples& samples)
{
    using Element = decltype(toElement(samples[0][0]));
    const std::size_t sampleCount = samples.size();
    std::size_t length = 0;
    for (const auto& sample : samples)
        length = std::max(length, lengthOf(sample));

    if (length == 0) {
        setPlainArray<Element>(node, attribute, nullptr, 0);
        return true;
    }
    if constexpr (std::is_same_v<decltype(samples[0][0]), const Element&>) {
        if (sampleCount == 1) { // already laid out as the engine wants it
            setPlainArray(node, attribute, &samples[0][0], length);
            return true;
        }
    }

    if (!reserveScratch(length * sampleCount * sizeof(Element)))
        return false;
    auto* const elements = reinterpret_cast<Element*>(m_pScratch.get());
    for (std::size_t i = 0; i < sampleCount; ++i) {
        const auto& sample = samples[i];
        const std::size_t filled = lengthOf(sample);
        for (std::size_t j = 0; j < filled; ++j)
            elements[j * sampleCount + i] = toElement(sample[static_cast<unsigned>(j)]);
        for (std::size_t j = filled; j < length; ++j)
            elements[j * sampleCount + i] = Element{};
    }

    if (sampleCount == 1)
        setPlainArray(node, attribute, elements, length);
    else
        node->setAnim(attribute, sampling, sampleCount, elements, length * sampleCount, false);
    return true;
}

template <class Array>
bool VantorLoader::loadAnimatedArray(ApiNode* node, AttributeId attribute, const ApiTimeSampling& sampling,
                                     const std::vector<Array>& samples)
{
    return loadSamples(node, attribute, sampling, samples);
}

bool VantorLoader::loadAnimatedArrayUv(ApiNode* node, const ApiTimeSampling& sampling, const UVData& uvData,
                                       std::size_t faceVertexCount)
{
    constexpr AttributeId kValues[UVData::kMaxSets] = {Attr::Uvs, Attr::Uvs2, Attr::Uvs3};
    constexpr AttributeId kIds[UVData::kMaxSets] = {Attr::UvIndices, Attr::UvIndices2, Attr::UvIndices3};

    const bool hasUvs = uvData.setCount > 0 && !uvData.samples.empty();
    if (!hasUvs) {
        if (!reserveScratch(faceVertexCount * sizeof(int)))
            return false;
        auto* const zeros = reinterpret_cast<int*>(m_pScratch.get());
        std::fill_n(zeros, faceVertexCount, 0);
        const Vec3<float> origin;
        setPlainArray(node, kValues[0], &origin, 1);
        setPlainArray(node, kIds[0], zeros, faceVertexCount);
    }
    for (unsigned set = hasUvs ? 0 : 1; set < UVData::kMaxSets; ++set) {
        if (!loadSamples(node, kValues[set], sampling, viewsOfSet<UvValues>(uvData, set)) ||
            !loadSamples(node, kIds[set], sampling, viewsOfSet<UvIds>(uvData, set)))
            return false;
    }
    return true;
}

template <class T>
void VantorLoader::loadAnimatedValue(ApiNode* node, AttributeId attribute, const ApiTimeSampling& sampling,
                                     const std::vector<T>& values, std::size_t sampleCount,
                                     const std::type_identity_t<T>& fallback)
{
    if (!node->attrInfo(attribute).isArray)
        setSingleValues<T>(node, attribute, sampling, values, sampleCount, fallback);
    else if (sampleCount > 1 && values.size() >= sampleCount)
        node->setAnim(attribute, sampling, sampleCount, values.data(), values.size(), false);
    else
        setPlainArray(node, attribute, values.data(), sampleCount == 1 ? values.size() : 0);
}

template <class T>
bool VantorLoader::loadAnimatedValue(ApiNode* node, PinId pin, NodeType type, const ApiTimeSampling& sampling,
                                     std::span<const std::type_identity_t<T>> values, const T& fallback)
{
    ApiNode* valueNode = node->inputNode(pin);
    if (!valueNode && !(valueNode = node->createInternal(pin, type)))
        return false;
    setSingleValues(valueNode, Attr::Value, sampling, values, values.size(), fallback);
    valueNode->evaluate();
    return true;
}

namespace {
using Sampling = const ApiTimeSampling&;
template <class T>
using List = const std::vector<T>&;
} // namespace

template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<MIntArray>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<MFloatArray>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<MColorArray>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<MFloatPointArray>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<MFloatVectorArray>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<std::vector<int>>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<std::vector<float>>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<std::vector<std::uint8_t>>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<std::vector<Vec2<float>>>);
template bool VantorLoader::loadAnimatedArray(ApiNode*, AttributeId, Sampling, List<std::vector<Vec3<float>>>);

template void VantorLoader::loadAnimatedValue(ApiNode*, AttributeId, Sampling, List<float>, std::size_t, const float&);
template void VantorLoader::loadAnimatedValue(ApiNode*, AttributeId, Sampling, List<int>, std::size_t, const int&);
template void VantorLoader::loadAnimatedValue(ApiNode*, AttributeId, Sampling, List<Vec2<int>>, std::size_t,
                                              const Vec2<int>&);
template void VantorLoader::loadAnimatedValue(ApiNode*, AttributeId, Sampling, List<Vec3<float>>, std::size_t,
                                              const Vec3<float>&);
template void VantorLoader::loadAnimatedValue(ApiNode*, AttributeId, Sampling, List<Matrix<float>>, std::size_t,
                                              const Matrix<float>&);

template bool VantorLoader::loadAnimatedValue(ApiNode*, PinId, NodeType, Sampling, std::span<const bool>, const bool&);
template bool VantorLoader::loadAnimatedValue(ApiNode*, PinId, NodeType, Sampling, std::span<const float>,
                                              const float&);
template bool VantorLoader::loadAnimatedValue(ApiNode*, PinId, NodeType, Sampling, std::span<const Vec3<int>>,
                                              const Vec3<int>&);
template bool VantorLoader::loadAnimatedValue(ApiNode*, PinId, NodeType, Sampling, std::span<const Vec3<float>>,
                                              const Vec3<float>&);
