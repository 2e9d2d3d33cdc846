// The function sets for data, and the base of a plug-in's data types.
#include "graph/AttributeBuilder.h"
#include "graph/PluginData.h"
#include "graph/api/Handle.h"

#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnStringData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MPxData.h>
#include <maya/MTransformationMatrix.h>

using namespace host;

namespace {

// Gives null when the object is empty or holds data of another type. The pointer leads into the
// data object itself, so writing through it changes what every holder of that object sees.
template <class T>
T* contentOf(const MObject& object, MStatus* status = nullptr)
{
    auto* data = dynamic_cast<DataOf<T>*>(object.hostObject().get());
    return succeedIf(data, status) ? &data->content : nullptr;
}

} // namespace

// Only types with more than one component can be created here. A single-number type gives
// kInvalidParameter and leaves m_object empty.
MObject MFnNumericData::create(Type dataType, MStatus* status)
{
    const bool isTuple = succeedIf(attr::componentsOf(dataType).count > 1, status, MS::kInvalidParameter);
    return m_object = isTuple ? MObject(makeData(MFn::kNumericData, Numbers{dataType})) : MObject();
}

MFnNumericData::Type MFnNumericData::numericType(MStatus* status) const
{
    const auto* content = contentOf<Numbers>(m_object, status);
    return content ? content->type : kInvalid;
}

// The type must match exactly. The numbers are stored as doubles whatever the type, yet float
// triples are not handed out to a caller asking for double triples.
double* MFnNumericData::numbers(Type dataType) const
{
    return numericType() == dataType ? contentOf<Numbers>(m_object)->values.data() : nullptr;
}

MStatus MFnNumericData::set(Type dataType, std::initializer_list<double> values)
{
    double* first = numbers(dataType);
    if (!first)
        return MS::kInvalidParameter;
    // Nothing checks the count here, so callers must not pass more values than the type has
    // components.
    std::copy(values.begin(), values.end(), first);
    return MS::kSuccess;
}

MObject MFnStringData::create(const MString& text, MStatus* status)
{
    report(status, MS::kSuccess);
    return m_object = toDataObject(toStd(text));
}

MString MFnStringData::string(MStatus* status) const
{
    const auto* text = contentOf<std::string>(m_object, status);
    return text ? toMString(*text) : MString();
}

// Changes the text in place and creates no new data object, so m_object stays the same.
MStatus MFnStringData::set(const MString& text)
{
    MStatus status;
    if (auto* content = contentOf<std::string>(m_object, &status))
        *content = toStd(text);
    return status;
}

MObject MFnMatrixData::create(const MMatrix& matrix, MStatus* status)
{
    report(status, MS::kSuccess);
    return m_object = toDataObject(matrix);
}

MMatrix MFnMatrixData::matrix(MStatus* status) const
{
    const auto* content = contentOf<MMatrix>(m_object, status);
    return content ? *content : MMatrix();
}

MTransformationMatrix MFnMatrixData::transformation(MStatus* status) const
{
    return MTransformationMatrix(matrix(status));
}

MStatus MFnMatrixData::set(const MMatrix& matrix)
{
    MStatus status;
    if (auto* content = contentOf<MMatrix>(m_object, &status))
        *content = matrix;
    return status;
}

template <class Array, MFn::Type Kind>
Array MFnArrayDataOf<Array, Kind>::array(MStatus* status) const
{
    // The stored vector's element type must be exactly the array's value_type, or the cast fails
    // and an empty array is returned. The items are copied, so later edits to the array leave the
    // data alone.
    const auto* items = contentOf<std::vector<typename Array::value_type>>(m_object, status);
    return items ? Array(items->data(), static_cast<unsigned>(items->size())) : Array();
}

// The member template is defined in this source file, so each array type used elsewhere needs an
// explicit instantiation here or the program will not link.
template class MFnArrayDataOf<MIntArray, MFn::kIntArrayData>;
template class MFnArrayDataOf<MDoubleArray, MFn::kDoubleArrayData>;
template class MFnArrayDataOf<MVectorArray, MFn::kVectorArrayData>;

MObject MFnPluginData::create(const MTypeId& id, MStatus* status)
{
    const DataType* dataType = findDataType(id.id());
    // The type is looked up first because its name is needed for the second test. An unregistered
    // id leaves m_object empty.
    const bool possible = dataType && !injectedFailure("MFnPluginData::create", dataType->name);
    m_object = possible ? MObject(PluginData::create(id.id())) : MObject();
    return object(status);
}

MTypeId MFnPluginData::typeId(MStatus* status) const
{
    const MPxData* content = data(status);
    return content ? content->typeId() : MTypeId();
}

MPxData* MFnPluginData::data(MStatus* status) const
{
    MPxData* content = pluginDataOf(fromDataObject(m_object));
    succeedIf(content, status);
    return content;
}

// An owner must clear m_owner before it deletes the data. If it is still set here, someone else
// called delete, so this is reported and the owner is told to let go of the object.
MPxData::~MPxData()
{
    if (m_owner) {
        violation("A plug-in deleted data that Maya owns.");
        m_owner->abandon();
    }
}

// The four stream methods fail by default. A data type that is to be read or written must override
// the ones it needs.
MStatus MPxData::readASCII(const MArgList&, unsigned&)
{
    return MS::kNotImplemented;
}

MStatus MPxData::readBinary(std::istream&, unsigned)
{
    return MS::kNotImplemented;
}

MStatus MPxData::writeASCII(std::ostream&)
{
    return MS::kNotImplemented;
}

MStatus MPxData::writeBinary(std::ostream&)
{
    return MS::kNotImplemented;
}
