// What a mesh's colour sets give the engine for each vertex: motion vectors, and the colour and float attributes that
// textures can read. All of it is optional: what fails in one sample is dropped, with a warning, from them all.
#pragma once

#include "translators/base/ExtAttribute.h"
#include "translators/base/SampleReading.h"
#include "translators/base/VantorLoader.h"

#include <maya/MColorArray.h>

class MFnMesh;

class MeshVertexData {
public:
    static constexpr std::size_t kColorSlots = 2;
    static constexpr std::size_t kFloatSlots = 4;

    static ExtAttribute motionScaleRow();
    static void appendSetNameRows(std::vector<ExtAttribute>& rows);

    /// Chooses the colour sets of `shape`.
    void prepare(const MFnMesh& shape, std::size_t sampleCount);
    void sample(const MFnMesh& mesh, unsigned vertexCount, const SampleReport& report, std::size_t index);
    /// Empties the slots that are not in use. `vertexIds` are those of the face-vertices of each sample.
    bool compile(VantorLoader& loader, Vantor::ApiNode* node, const Vantor::ApiTimeSampling& sampling,
                 const std::vector<MIntArray>& vertexIds) const;

    static inline MObject m_MaxMvDisplaceAttr;
    static inline std::array<MObject, kColorSlots> m_ColorAttrNameAttrs;
    static inline std::array<MObject, kFloatSlots> m_FloatAttrNameAttrs;

private:
    /// It is in use while it has samples.
    template <class Array>
    struct Slot {
        MString colorSet;
        std::vector<Array> samples;
        /// The one that a float slot takes.
        float MColor::*channel = nullptr;
    };

    void chooseMotionVectors(const MFnMesh& shape, std::size_t sampleCount);
    void chooseSlots(const MFnMesh& shape, const MStringArray& colorSets, std::size_t sampleCount);

    Slot<MColorArray> m_MotionVectors;
    float m_fMvScale = 1;
    /// Filled in the order of the mesh's colour sets, not in that of the attributes that name them.
    std::vector<Slot<MColorArray>> m_ColorSlots;
    std::vector<Slot<MFloatArray>> m_FloatSlots;
};
