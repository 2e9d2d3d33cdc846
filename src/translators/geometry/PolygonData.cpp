/*
 * Holds the samples of a polygon surface between reading and sending. `prepare` clears the struct,
 * reads the fixed settings and sizes the vectors; each index is then filled, with
 * `sampleSubdivision` doing the subdivision settings; `compile` sends everything to the node. The
 * number of point arrays stands for the number of samples, and 0 of them means an empty mesh.
 */
#include "translators/geometry/PolygonData.h"

#include "nodes/base/Plugs.h"

#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;

namespace {

constexpr int kDefaultBoundary = SubdivisionBoundary::EdgeAndCorner;
constexpr int kDefaultScheme = SubdivisionScheme::CatmullClark;

bool compileUvs(const PolygonData& data, VantorLoader& loader, ApiNode* node, const ApiTimeSampling& sampling)
{
    std::size_t faceVertexCount = 0;
    // The loader gets the largest count of all samples: with 24 and 36 face-vertices it is 36.
    // Without samples it stays 0.
    for (const MIntArray& ids : data.m_aPolyVertexIds)
        faceVertexCount = std::max<std::size_t>(faceVertexCount, ids.length());
    if (!loader.loadAnimatedArrayUv(node, sampling, data.m_UvData, faceVertexCount))
        return false;
    // An empty mesh has no use for the loader's one shared UV.
    return !data.m_aPoints.empty() || loader.loadAnimatedArray<MFloatPointArray>(node, Attr::Uvs, sampling, {});
}

void compileSettings(const PolygonData& data, ApiNode* node, const ApiTimeSampling& sampling)
{
    const std::size_t count = data.m_aPoints.size();
    // An empty mesh has no normals to choose between, so neither setting is touched. Otherwise the
    // angle is set only when no normals are sent.
    if (count > 0) {
        node->set(Attr::UseNormals, data.sendsNormals(), false);
        if (!data.sendsNormals())
            node->set(Attr::SmoothAngle, data.m_fAutoSmoothAngle, false);
    }
    VantorLoader::loadAnimatedValue(node, Attr::SubdivisionLevel, sampling, data.m_aSubdLevel, count, 0);
    VantorLoader::loadAnimatedValue(node, Attr::SubdivisionSharpness, sampling, data.m_aSubdSharpness, count, 0);
    VantorLoader::loadAnimatedValue(node, Attr::SubdivisionBoundary, sampling, data.m_aSubdBoundInterp, count,
                                    kDefaultBoundary);
    VantorLoader::loadAnimatedValue(node, Attr::SubdivisionScheme, sampling, data.m_aSubdScheme, count, kDefaultScheme);
    node->set(Attr::ConstantTopology, data.m_bConstantTopology, false);
    node->set(Attr::MergeUnweldedVertices, data.m_bMergeUnweldedVertices, false);
}

} // namespace

std::vector<MIntArray> zerosLike(const std::vector<MIntArray>& samples)
{
    std::vector<MIntArray> zeros;
    for (const MIntArray& sample : samples)
        zeros.emplace_back(sample.length(), 0);
    return zeros;
}

void PolygonData::prepare(const MObject& shape, const PolygonAttributes& attributes, std::size_t sampleCount)
{
    const auto read = [&](const MObject& attribute, auto fallback) {
        return Plugs::valueOr(MPlug(shape, attribute), fallback);
    };
    *this = {};
    m_bConstantTopology = read(attributes.m_ConstantTopologyAttr, false);
    m_bMergeUnweldedVertices = read(attributes.m_MergeUnweldedVerticesAttr, false);
    // The angle stays at -1 unless auto-smooth is on, so its sign alone tells the two modes apart.
    if (read(attributes.m_UseAutoSmoothAttr, false))
        m_fAutoSmoothAngle = read(attributes.m_AutoSmoothAttr, -1.0f);

    const auto resize = [&](auto&... vectors) { (vectors.resize(sampleCount), ...); };
    resize(m_aPoints, m_aPolyVertexCnts, m_aPolyVertexIds, m_UvData.samples);
    resize(m_aSubdLevel, m_aSubdSharpness, m_aSubdBoundInterp, m_aSubdScheme);
    // `sendsNormals` depends on the angle, so this has to come after it is read. Code that fills
    // normals must ask `sendsNormals` first, since otherwise there is no element to write to.
    if (sendsNormals())
        resize(m_aNormals, m_aNormalIds);
}

// Evaluates the plugs in `context`, so the values can differ from sample to sample. `prepare` must
// have made room for `index`.
void PolygonData::sampleSubdivision(const MObject& shape, const PolygonAttributes& attributes,
                                    const MDGContext& context, std::size_t index)
{
    const auto read = [&](const MObject& attribute, auto fallback) {
        return Plugs::valueOr(MPlug(shape, attribute), fallback, context);
    };
    m_aSubdLevel[index] = read(attributes.m_SubdLevelAttr, 0);
    m_aSubdSharpness[index] = read(attributes.m_SubdSharpnessAttr, 0.0f);
    m_aSubdBoundInterp[index] = read(attributes.m_SubdBoundInterpAttr, kDefaultBoundary);
    m_aSubdScheme[index] = read(attributes.m_SubdSchemeAttr, kDefaultScheme);
}

bool PolygonData::compile(VantorLoader& loader, ApiNode* node, const ApiTimeSampling& sampling,
                          const ShadingData& shading) const
{
    const auto load = [&](AttributeId attribute, const auto& samples) {
        return loader.loadAnimatedArray(node, attribute, sampling, samples);
    };
    // The chain stops at the first load that fails, and then neither names nor settings are sent.
    // The zeros at its end give each face the object index 0.
    const bool loaded = load(Attr::Points, m_aPoints) && load(Attr::PointIndices, m_aPolyVertexIds) &&
                        load(Attr::FaceVertexCounts, m_aPolyVertexCnts) && load(Attr::Normals, m_aNormals) &&
                        load(Attr::NormalIndices, m_aNormalIds) && compileUvs(*this, loader, node, sampling) &&
                        load(Attr::FaceMaterialIndices, shading.faceMaterials) &&
                        load(Attr::FaceObjectIndices, zerosLike(m_aPolyVertexCnts));
    if (!loaded)
        return false;

    shading.sendMaterialNames(node);
    // The one name that those zeros refer to; an empty mesh has no faces, so it gets none.
    node->set(Attr::ObjectNames, &kEngineObjectName, m_aPoints.empty() ? 0 : 1, false);
    compileSettings(*this, node, sampling);
    return true;
}
