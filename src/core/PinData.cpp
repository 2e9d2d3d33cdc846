#include "core/PinData.h"

#include <maya/MFnPluginData.h>
#include <maya/MPlug.h>
#include <vantor/ApiNode.h>

#include <algorithm>

namespace {

constexpr const PinDataKind* kinds[] = {
    &DataMaterial::kind,     &DataTexture::kind,    &DataEmission::kind,      &DataMedium::kind,
    &DataTransform::kind,    &DataGeo::kind,        &DataProjection::kind,    &DataEnvironment::kind,
    &DataDisplacement::kind, &DataRoundEdges::kind, &DataMaterialLayer::kind, &DataKernel::kind,
    &DataPasses::kind,       &DataImager::kind,     &DataPostProcessor::kind, &DataTarget::kind,
    &DataToonTexture::kind,  &DataLut::kind,        &DataLayer::kind,
};

// The constant that an engine texture stands for; of type None for any other node.
VantorValue constantOf(const Vantor::ApiNode& node)
{
    using namespace Vantor;
    if (node.type() == Type::FloatTexture)
        return VantorValue::floatTexture(node.getFloat(Attr::Value));
    if (node.type() == Type::RgbTexture) {
        const auto color = node.getFloat3(Attr::Value);
        return VantorValue::rgbTexture(color.x, color.y, color.z);
    }
    return {};
}

DataTexture* createConstant(MDataHandle& handle, const VantorValue& constant)
{
    DataTexture* data = DataTexture::createNew(handle);
    if (data)
        data->m_Value = constant;
    return data;
}

} // namespace

std::span<const PinDataKind* const> pinDataKinds()
{
    return kinds;
}

const PinDataKind* findPinDataKind(const MTypeId& id)
{
    const auto found = std::ranges::find(kinds, id.id(), &PinDataKind::id);
    return found == std::end(kinds) ? nullptr : *found;
}

bool DataTexture::setPlugDefaultValue(const MObject& node, const MObject& attribute, const VantorValue& value,
                                      const MObject* source)
{
    MPlug plug(node, attribute);
    if (source && !source->isNull() && copyInternalValueFromPlug(MPlug(*source, attribute), plug))
        return true;
    return kind.setPlugDefaultValue(node, attribute, value);
}

bool DataTexture::setPlugDefaultValue(const MObject& node, const MObject& attribute, const MObject* source)
{
    return setPlugDefaultValue(node, attribute, VantorValue(), source);
}

bool DataTexture::setPlugDefaultValue(const MObject& node, const MObject& attribute, float value, const MObject* source)
{
    return setPlugDefaultValue(node, attribute, VantorValue::floatTexture(value), source);
}

bool DataTexture::setPlugDefaultValue(const MObject& node, const MObject& attribute, float red, float green, float blue,
                                      const MObject* source)
{
    return setPlugDefaultValue(node, attribute, VantorValue::rgbTexture(red, green, blue), source);
}

bool DataTexture::copyInternalValueFromPlug(const MPlug& source, MPlug& destination)
{
    MObject object;
    if (!source.getValue(object))
        return false;
    MStatus status;
    const MFnPluginData fnData(object, &status);
    const DataVantor* data = status ? valid(fnData.constData()) : nullptr;
    if (!data)
        return false;

    const bool refersToNode = data->m_Value.type() == VantorValue::ValueType::None && data->m_pNode;
    const VantorValue constant = refersToNode ? constantOf(*data->m_pNode) : data->m_Value;
    return constant.isTextureConstant() && !kind.setPlugValue(destination, constant).error();
}

DataTexture* DataTexture::createNewFloat(MDataHandle& handle, float value)
{
    return createConstant(handle, VantorValue::floatTexture(value));
}

DataTexture* DataTexture::createNewRGB(MDataHandle& handle, float red, float green, float blue)
{
    return createConstant(handle, VantorValue::rgbTexture(red, green, blue));
}
