// Reading and setting through a plug.
#include "graph/AttributeBuilder.h"
#include "graph/PlugStore.h"
#include "graph/PluginData.h"
#include "graph/api/Handle.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

using namespace host;

namespace {

/// Null if the read is to fail. Reading an element makes it exist.
Plug forReading(const MPlug& plug)
{
    const Plug resolved = toPlug(plug);
    if (!resolved || injectedFailure("MPlug::getValue", resolved.attribute->name))
        return {};
    createElements(resolved);
    return resolved;
}

Plug forSetting(const MPlug& plug)
{
    const Plug resolved = toPlug(plug);
    return resolved && !injectedFailure("MPlug::setValue", resolved.attribute->name) ? resolved : Plug{};
}

template <class T, class Convert>
MStatus getNumber(const MPlug& plug, const MDGContext& context, T& result, Convert convert)
{
    const Value value = forReading(plug).read(toContext(context));
    if (!value.isNumber())
        return MS::kFailure;
    result = static_cast<T>((value.*convert)());
    return MS::kSuccess;
}

template <class T>
T valueAs(const MPlug& plug, const MDGContext& context, MStatus* status)
{
    T value{};
    report(status, plug.getValue(value, context));
    return value;
}

MStatus assign(const MPlug& plug, const Value& value)
{
    return attempt([&] { forSetting(plug).set(value); });
}

} // namespace

MStatus MPlug::getValue(bool& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toBool);
}

MStatus MPlug::getValue(char& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toInt);
}

MStatus MPlug::getValue(short& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toInt);
}

MStatus MPlug::getValue(int& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toInt);
}

MStatus MPlug::getValue(MInt64& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toInt64);
}

MStatus MPlug::getValue(float& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toDouble);
}

MStatus MPlug::getValue(double& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toDouble);
}

MStatus MPlug::getValue(MTime& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toTime);
}

MStatus MPlug::getValue(MAngle& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toDouble);
}

MStatus MPlug::getValue(MDistance& value, Context context) const
{
    return getNumber(*this, context, value, &Value::toDouble);
}

MStatus MPlug::getValue(MString& value, Context context) const
{
    const Plug plug = forReading(*this);
    const Value text = plug.read(toContext(context));
    const bool isUnsetString = plug && !plug.isArray() && plug.attribute->dataType == MFnData::kString;
    if (!text.isString() && !isUnsetString)
        return MS::kFailure;
    value = toMString(text.toString());
    return MS::kSuccess;
}

MStatus MPlug::getValue(MObject& value, Context context) const
{
    const MObject data = asMDataHandle(context).data();
    if (data.isNull())
        return MS::kFailure;
    value = data;
    return MS::kSuccess;
}

MStatus MPlug::getValue(MDataHandle& value, Context context) const
{
    const Plug plug = forReading(*this);
    if (!plug)
        return MS::kFailure;
    const host::Context when = toContext(context);
    const bool isLeaf = !plug.isArray() && !plug.child(0);
    const Value own = plug.read(when);
    if (!isLeaf)
        plug.evaluate(when);
    value = Handle::detached(plug, when);
    value.hostHandle()->set(plug, own); // an internal attribute's value is not in the data block
    return MS::kSuccess;
}

bool MPlug::asBool(Context context, MStatus* status) const
{
    return valueAs<bool>(*this, context, status);
}

char MPlug::asChar(Context context, MStatus* status) const
{
    return valueAs<char>(*this, context, status);
}

short MPlug::asShort(Context context, MStatus* status) const
{
    return valueAs<short>(*this, context, status);
}

int MPlug::asInt(Context context, MStatus* status) const
{
    return valueAs<int>(*this, context, status);
}

MInt64 MPlug::asInt64(Context context, MStatus* status) const
{
    return valueAs<MInt64>(*this, context, status);
}

float MPlug::asFloat(Context context, MStatus* status) const
{
    return valueAs<float>(*this, context, status);
}

double MPlug::asDouble(Context context, MStatus* status) const
{
    return valueAs<double>(*this, context, status);
}

MString MPlug::asString(Context context, MStatus* status) const
{
    return valueAs<MString>(*this, context, status);
}

MTime MPlug::asMTime(Context context, MStatus* status) const
{
    return valueAs<MTime>(*this, context, status);
}

MAngle MPlug::asMAngle(Context context, MStatus* status) const
{
    return valueAs<MAngle>(*this, context, status);
}

MDistance MPlug::asMDistance(Context context, MStatus* status) const
{
    return valueAs<MDistance>(*this, context, status);
}

MObject MPlug::asMObject(Context context, MStatus* status) const
{
    return valueAs<MObject>(*this, context, status);
}

MDataHandle MPlug::asMDataHandle(Context context, MStatus* status) const
{
    return valueAs<MDataHandle>(*this, context, status);
}

void MPlug::destructHandle(MDataHandle& handle) const
{
    handle = {};
}

MStatus MPlug::setBool(bool value)
{
    return assign(*this, value);
}

MStatus MPlug::setInt64(MInt64 value)
{
    return assign(*this, value);
}

MStatus MPlug::setDouble(double value)
{
    return assign(*this, value);
}

MStatus MPlug::setString(const MString& value)
{
    return assign(*this, toStd(value));
}

MStatus MPlug::setMTime(const MTime& value)
{
    return assign(*this, value);
}

MStatus MPlug::setMAngle(const MAngle& value)
{
    return assign(*this, value.asRadians());
}

MStatus MPlug::setMDistance(const MDistance& value)
{
    return assign(*this, value.asCentimeters());
}

MStatus MPlug::setMObject(const MObject& data)
{
    const Value value = fromDataObject(data);
    const auto* numbers = value.content<Numbers>();
    if (!numbers || !isCompound())
        return assign(*this, value);
    const std::vector<Value> components(numbers->values.begin(),
                                        numbers->values.begin() + attr::componentsOf(numbers->type).count);
    return attempt([&] { forSetting(*this).setChildren(components); });
}

MStatus MPlug::setMPxData(MPxData* value)
{
    const Plug plug = forSetting(*this);
    if (!acceptsData(plug, value) || plug.isLocked())
        return MS::kFailure;
    return attempt([&] { plug.set(DataPtr(PluginData::owning(*value))); });
}

MStatus MPlug::setMDataHandle(const MDataHandle& value)
{
    const auto& handle = value.hostHandle();
    if (!handle)
        return MS::kInvalidParameter;
    if (!isCompound())
        return assign(*this, unshared(handle->get(handle->plug)));
    std::vector<Value> children;
    for (const Plug& child : plugsBelow(handle->plug))
        children.push_back(unshared(handle->get(child)));
    return attempt([&] { forSetting(*this).setChildren(children); });
}
