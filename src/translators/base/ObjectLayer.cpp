// An object's render properties that are not geometry: visibilities, ids, pass colour and light links. They go to the
// engine's object layer node, which lies beside the geometry in its wrapper.

#include "core/Numbers.h"
#include "nodes/base/Plugs.h"
#include "translators/base/TranslatorBase.h"

#include <vantor/ApiNode.h>

#include <cmath>

using namespace Vantor;

namespace {

// Brings the first three children of a colour plug from floats to integers, where 1.0 becomes 255.
// A null plug or one with fewer children gives the default value.
Vec3<int> passColor(const MPlug& plug, const MDGContext& context)
{
    if (plug.isNull() || plug.numChildren() < 3)
        return {};
    const auto channel = [&](unsigned index) {
        // Adding 0.5 before the floor rounds to the nearest integer: 0.5 gives floor(128.0) = 128
        // and 1.0 gives floor(255.5) = 255. Nothing cuts the result to 255, so 2.0 gives 510.
        return saturatingInt(std::floor(Plugs::valueOr(plug.child(index), 0.0f, context) * 255.0 + 0.5));
    };
    return {channel(0), channel(1), channel(2)};
}

/// What holds the geometry together with its object layer. Null when it is missing.
ApiNode* wrapperOf(const ApiNode& geometry)
{
    // An output linker has its wrapper on its first input. Any other geometry node is itself an
    // input of the wrapper, which is therefore looked up among the nodes it feeds.
    if (geometry.isOutputLinker())
        return geometry.inputNodeIx(0);
    ApiNodeArray destinations;
    geometry.destinationNodes(destinations);
    return destinations.get(0);
}

/// Of a group of wrappers, it is the layer of the first.
ApiNode* layerOf(ApiNode& wrapper)
{
    if (wrapper.type() != Type::GeometryGroup)
        return requireObjectLayer(wrapper);
    // An empty group, or one whose first input is no object layer map, gives null, and
    // compileObjectLayer() then fails.
    ApiNode* first = wrapper.pinCount() > 0 ? wrapper.inputNodeIx(0) : nullptr;
    return first && first->type() == Type::ObjectLayerMap ? requireObjectLayer(*first) : nullptr;
}

bool loadLightLinks(ApiNode& layer, std::uint32_t mask)
{
    // A bit mask node that is already on the pin is used again, so a repeated translation only
    // changes its value.
    ApiNode* value = layer.connectedNode(Pin::LightLinkMask);
    if (!value || value->type() != Type::BitMaskValue)
        value = layer.createInternal(Pin::LightLinkMask, Type::BitMaskValue);
    if (value)
        value->set(Attr::Value, static_cast<int>(mask));
    return value != nullptr;
}

/// Without samples, every pin gets its default.
bool loadLayerValues(ApiNode* layer, const ObjectLayerData& data, std::size_t count, const ApiTimeSampling& sampling)
{
    bool complete = true;
    const auto load = [&]<class T>(PinId pin, NodeType type, const T* samples, const T& fallback) {
        // The load stands to the left of && so that it runs even after an earlier one failed;
        // `complete` merely remembers the failure.
        complete = VantorLoader::loadAnimatedValue(layer, pin, type, sampling, std::span(samples, count), fallback) &&
                   complete;
    };
    load(Pin::GeneralVisibility, Type::FloatValue, data.m_GenVisibilitySamples.data(), {1, 0, 0});
    load(Pin::CameraVisibility, Type::BoolValue, data.m_CamVisibilitySamples.get(), true);
    load(Pin::ShadowVisibility, Type::BoolValue, data.m_ShadowVisibilitySamples.get(), true);
    load(Pin::DirtVisibility, Type::BoolValue, data.m_DirtVisibilitySamples.get(), true);
    load(Pin::LayerId, Type::IntValue, data.m_LayerIdSamples.data(), {1, 0, 0});
    load(Pin::BakingGroupId, Type::IntValue, data.m_BakingGroupIdSamples.data(), {});
    load(Pin::RandomSeed, Type::IntValue, data.m_RandomSeedSamples.data(), {});
    load(Pin::LayerColor, Type::IntValue, data.m_RenderPassColorSamples.data(), {});
    return complete;
}

} // namespace

// Sizes the sample arrays by m_uiSamplesCnt, which must be final by now, since
// sampleObjectLayerData() writes by index and does not grow them. The baking transform and the
// light links are read once, as they are not sampled over time.
void TranslatorBase::prepareObjectLayerData()
{
    if (!m_bHasObjectLayer)
        return;
    ObjectLayerData& data = m_ObjectLayer;
    data.m_GenVisibilitySamples.resize(m_uiSamplesCnt);
    // Plain arrays, because loadLayerValues() needs a pointer to bool and std::vector<bool> has
    // none to give.
    for (auto* flags : {&data.m_CamVisibilitySamples, &data.m_ShadowVisibilitySamples, &data.m_DirtVisibilitySamples})
        *flags = std::make_unique<bool[]>(m_uiSamplesCnt);
    for (auto* ids : {&data.m_LayerIdSamples, &data.m_BakingGroupIdSamples, &data.m_RandomSeedSamples,
                      &data.m_RenderPassColorSamples})
        ids->resize(m_uiSamplesCnt);

    data.m_pBakingTransformNode = Plugs::connectedEngineNode(m_CommonPlugs[CommonAttr::BakingGroupTransform]);
    data.m_uiLightLinkMask = 0;
    for (int link = CommonAttr::LightLinkSun; link <= CommonAttr::LightLinkLight8; ++link) {
        // Each link owns the bit at its distance from LightLinkSun, so the fourth one adds 1u << 3
        // = 8. A plug without a readable value counts as linked.
        if (Plugs::valueOr(m_CommonPlugs[link], true))
            data.m_uiLightLinkMask |= 1u << (link - CommonAttr::LightLinkSun);
    }
}

void TranslatorBase::sampleObjectLayerData(double frame, std::size_t index)
{
    if (!m_bHasObjectLayer)
        return;
    const MDGContext context = contextAt(frame);
    const auto read = [&](CommonAttr::Index attribute, auto fallback) {
        return Plugs::valueOr(m_CommonPlugs[attribute], fallback, context);
    };

    ObjectLayerData& data = m_ObjectLayer;
    // A hidden object can still be sampled, so its visibilities are forced to 0 and false whatever
    // the plugs say. Its ids and colour are read as usual.
    data.m_GenVisibilitySamples[index] = {m_bIsVisible ? read(CommonAttr::GenVisibility, 1.0f) : 0.0f};
    data.m_CamVisibilitySamples[index] = m_bIsVisible && read(CommonAttr::CamVisibility, true);
    data.m_ShadowVisibilitySamples[index] = m_bIsVisible && read(CommonAttr::ShadowVisibility, true);
    data.m_DirtVisibilitySamples[index] = m_bIsVisible && read(CommonAttr::DirtVisibility, true);
    data.m_LayerIdSamples[index] = {read(CommonAttr::LayerId, 1)};
    data.m_BakingGroupIdSamples[index] = {read(CommonAttr::BakingGroupId, 0)};
    data.m_RandomSeedSamples[index] = {read(CommonAttr::RandomSeed, 0)};
    data.m_RenderPassColorSamples[index] = passColor(m_CommonPlugs[CommonAttr::RenderPassColor], context);
}

bool TranslatorBase::compileObjectLayer()
{
    // A node that is neither an output linker nor owned by a pin is taken to have no wrapper,
    // which is no failure. Past this test, a missing wrapper or layer is one.
    if (!m_pVntNode || (!m_pVntNode->isOutputLinker() && !m_pVntNode->pinOwned()))
        return true;
    ApiNode* wrapper = wrapperOf(*m_pVntNode);
    ApiNode* layer = wrapper ? layerOf(*wrapper) : nullptr;
    if (!layer)
        return false;

    // With no samples, as after translateHidden(), the transform is disconnected and the values go
    // back to their defaults, while the light link mask stays as it was.
    const bool sampled = m_uiSamplesCnt > 0;
    layer->connectTo(Pin::Transform, sampled ? m_ObjectLayer.m_pBakingTransformNode : nullptr);
    if (sampled && !loadLightLinks(*layer, m_ObjectLayer.m_uiLightLinkMask))
        return false;
    // The layer of an object that shows nothing need not be complete.
    if (!loadLayerValues(layer, m_ObjectLayer, m_uiSamplesCnt, m_TimeSampling) && sampled)
        return false;
    layer->evaluate();
    return true;
}
