/*
 * Carries a value and a node pointer through Maya's data system, and creates such data for plugs
 * and output handles. Reading and writing pass straight to m_Value, so the pointer takes no part
 * in them. PinDataKind has Maya make each object from the type id and then casts it to DataVantor,
 * which requires that the id be registered for a class derived from it.
 */
#include "core/DataVantor.h"

#include "core/Report.h"

#include <maya/MDataHandle.h>
#include <maya/MFnPluginData.h>
#include <maya/MPlug.h>
#include <maya/MTypeId.h>

const DataVantor* DataVantor::valid(const MPxData* data)
{
    // The cast yields null for absent and foreign data alike, so one test covers both.
    const auto* pinData = dynamic_cast<const DataVantor*>(data);
    return pinData && pinData->m_Value.isValid() ? pinData : nullptr;
}

DataVantor* DataVantor::valid(MPxData* data)
{
    return const_cast<DataVantor*>(valid(static_cast<const MPxData*>(data)));
}

MStatus DataVantor::readASCII(const MArgList& args, unsigned& index)
{
    return m_Value.readAscii(args, index);
}

MStatus DataVantor::readBinary(std::istream& in, unsigned length)
{
    return m_Value.readBinary(in, length);
}

MStatus DataVantor::writeASCII(std::ostream& out)
{
    return m_Value.writeAscii(out);
}

MStatus DataVantor::writeBinary(std::ostream& out)
{
    return m_Value.writeBinary(out);
}

void DataVantor::copy(const MPxData& source)
{
    // Equal ids are what permit the static_cast below; other data leaves this object unchanged.
    if (source.typeId() != typeId())
        return;
    const auto& pinData = static_cast<const DataVantor&>(source);
    // An invalid source value does not replace the one held here, but the node pointer is taken
    // over either way.
    if (pinData.m_Value.isValid())
        m_Value = pinData.m_Value;
    m_pNode = pinData.m_pNode;
}

MStatus PinDataKind::setPlugValue(MPlug& plug, const VantorValue& value) const
{
    // Made through the function set, the data belongs to Maya whether or not the plug takes it.
    MStatus status;
    MFnPluginData fnData;
    MObject object = fnData.create(MTypeId(id), &status);
    MPxData* data = status ? fnData.data(&status) : nullptr;
    if (!status)
        return status;
    static_cast<DataVantor*>(data)->m_Value = value;
    return plug.setValue(object);
}

bool PinDataKind::setPlugDefaultValue(const MObject& node, const MObject& attribute, const VantorValue& value) const
{
    MPlug plug(node, attribute);
    const MStatus status = setPlugValue(plug, value);
    if (!status)
        reportError(MString("Vantor: error setting default ") + defaultWords + " attribute: ", status);
    return !status.error();
}

DataVantor* PinDataKind::createNew(MDataHandle& handle) const
{
    MStatus status;
    MFnPluginData fnData;
    fnData.create(MTypeId(id), &status);
    MPxData* data = status ? fnData.data(&status) : nullptr;
    if (status)
        status = handle.set(data);
    // Catches a failure of create, data or set, because each step runs only if the one before it
    // succeeded.
    if (!status) {
        reportError(MString("Vantor: error creating plugin ") + words + " data: ", status);
        return nullptr;
    }
    return static_cast<DataVantor*>(handle.asPluginData());
}

DataVantor* PinDataKind::findOrCreate(MDataHandle& handle) const
{
    DataVantor* data = DataVantor::valid(handle.asPluginData());
    // Data with an invalid value counts as missing and is replaced.
    return data ? data : createNew(handle);
}
