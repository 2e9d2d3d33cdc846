// Writes what a translator has sampled into attributes of engine nodes: a plain value for one sample, an animation
// over the time sampling for several. Only the functions that take a pin evaluate what they wrote.
#pragma once

#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <vantor/Values.h>

#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace Vantor {
class ApiNode;
}

class VantorLoader {
public:
    struct UVData {
        static constexpr unsigned kMaxSets = 3;

        struct UVSet {
            MFloatArray uValues, vValues; ///< of one length
            MIntArray uvIds;              ///< for each face-vertex, an index into the values
        };
        using UVSample = std::array<UVSet, kMaxSets>;

        /// The sets beyond it are ignored.
        unsigned setCount = 0;
        std::vector<UVSample> samples;
    };

    virtual ~VantorLoader() = default;

    /// One array for each time sample; none empties the attribute. Samples shorter than the longest are filled up with
    /// zeros. False when memory runs out, and the attribute is then left as it was.
    ///
    /// `Array` is MIntArray, MFloatArray, MColorArray, MFloatPointArray, MFloatVectorArray, or a std::vector of int,
    /// float, std::uint8_t, Vec2<float> or Vec3<float>.
    template <class Array>
    bool loadAnimatedArray(Vantor::ApiNode* node, Vantor::AttributeId attribute,
                           const Vantor::ApiTimeSampling& sampling, const std::vector<Array>& samples);

    /// Writes all three UV sets of a mesh node. Without any, all the face-vertices share the one UV (0, 0).
    bool loadAnimatedArrayUv(Vantor::ApiNode* node, const Vantor::ApiTimeSampling& sampling, const UVData& uvData,
                             std::size_t faceVertexCount);

    /// One value for each of `sampleCount` samples, or `fallback` when there are none or they don't fit that count.
    /// An array attribute takes all the values, with element j of sample i at j * sampleCount + i, or else is emptied.
    ///
    /// `T` is float, int, Vec2<int>, Vec3<float> or Matrix<float>.
    template <class T>
    static void loadAnimatedValue(Vantor::ApiNode* node, Vantor::AttributeId attribute,
                                  const Vantor::ApiTimeSampling& sampling, const std::vector<T>& values,
                                  std::size_t sampleCount, const std::type_identity_t<T>& fallback);

    /// One value for each sample, into the value node on `pin`, which is made of `type` if the pin is empty. False
    /// when that fails. `T` is bool, float, Vec3<int> or Vec3<float>.
    template <class T>
    static bool loadAnimatedValue(Vantor::ApiNode* node, Vantor::PinId pin, Vantor::NodeType type,
                                  const Vantor::ApiTimeSampling& sampling,
                                  std::span<const std::type_identity_t<T>> values, const T& fallback);

private:
    template <class Samples>
    bool loadSamples(Vantor::ApiNode* node, Vantor::AttributeId attribute, const Vantor::ApiTimeSampling& sampling,
                     const Samples& samples);
    bool reserveScratch(std::size_t bytes);

    /// The engine copies what it is given, so one buffer serves every array of every object. It never shrinks.
    std::unique_ptr<std::byte[]> m_pScratch;
    std::size_t m_uiScratchSize = 0;
};
