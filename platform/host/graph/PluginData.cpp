#include "graph/PluginData.h"

#include <maya/MPxData.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace host {
namespace {

// Never destroyed, because a plug-in's statics may hold data until the process ends.
std::unordered_set<PluginData*>& instancesOf(unsigned typeId)
{
    static auto& byType = *new std::unordered_map<unsigned, std::unordered_set<PluginData*>>;
    return byType[typeId];
}

template <class Key>
const DataType* findBy(Key DataType::*member, const Key& key)
{
    const auto& types = dataTypes();
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const DataType& type) { return type.*member == key; });
    return found == types.end() ? nullptr : &*found;
}

} // namespace

PluginData::PluginData(std::unique_ptr<MPxData> data) : m_data(std::move(data)), m_typeId(m_data->typeId().id())
{
    m_data->m_owner = this;
    instancesOf(m_typeId).insert(this);
}

PluginData::~PluginData()
{
    instancesOf(m_typeId).erase(this);
    if (m_data)
        m_data->m_owner = nullptr;
}

std::shared_ptr<PluginData> PluginData::create(unsigned typeId)
{
    const DataType* type = findDataType(typeId);
    auto* data = type ? static_cast<MPxData*>(type->creator()) : nullptr;
    return data ? owning(*data) : nullptr;
}

std::shared_ptr<PluginData> PluginData::owning(MPxData& data)
{
    if (data.m_owner)
        return std::static_pointer_cast<PluginData>(data.m_owner->shared_from_this());
    return std::make_shared<PluginData>(std::unique_ptr<MPxData>(&data));
}

void PluginData::destroyAll(unsigned typeId)
{
    auto& instances = instancesOf(typeId);
    while (!instances.empty()) {
        PluginData* instance = instances.extract(instances.begin()).value();
        if (instance->m_data)
            instance->m_data->m_owner = nullptr;
        instance->m_data.reset();
    }
}

void PluginData::abandon()
{
    static_cast<void>(m_data.release());
}

std::shared_ptr<PluginData> PluginData::clone() const
{
    auto copy = m_data ? create(m_typeId) : nullptr;
    if (copy)
        copy->m_data->copy(*m_data);
    return copy;
}

MPxData* pluginDataOf(const Value& value)
{
    const auto* data = dynamic_cast<const PluginData*>(value.data().get());
    return data ? data->get() : nullptr;
}

Value unshared(const Value& value)
{
    const auto* data = dynamic_cast<const PluginData*>(value.data().get());
    return data ? Value(DataPtr(data->clone())) : value;
}

std::vector<DataType>& dataTypes()
{
    static std::vector<DataType> types;
    return types;
}

const DataType* findDataType(unsigned id)
{
    return findBy(&DataType::id, id);
}

const DataType* findDataType(const std::string& name)
{
    return findBy(&DataType::name, name);
}

} // namespace host
