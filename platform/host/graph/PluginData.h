// Data of a type that a plug-in defines.
#pragma once

#include "graph/Value.h"

#include <vector>

class MPxData;

namespace host {

struct DataType {
    std::string name;
    unsigned id = 0;
    void* (*creator)() = nullptr;
    std::string plugin;
};

class PluginData : public Data {
public:
    explicit PluginData(std::unique_ptr<MPxData> data);
    ~PluginData() override;
    MFn::Type apiType() const override { return MFn::kPluginData; }
    bool alive() const override { return m_data != nullptr; }

    /// Null if no such type is registered.
    static std::shared_ptr<PluginData> create(unsigned typeId);
    /// The object that owns `data`; a new one takes it over if none does.
    static std::shared_ptr<PluginData> owning(MPxData& data);
    /// Destroys all data of a type, whoever holds it, because its code is about to go.
    static void destroyAll(unsigned typeId);

    /// Null once the type is deregistered.
    MPxData* get() const { return m_data.get(); }
    /// Lets go of data that its plug-in is wrongly deleting.
    void abandon();
    unsigned typeId() const { return m_typeId; }
    std::shared_ptr<PluginData> clone() const;

private:
    std::unique_ptr<MPxData> m_data;
    unsigned m_typeId;
};

/// Null unless the value is live plug-in data.
MPxData* pluginDataOf(const Value& value);
/// The value itself, except that plug-in data, which can change in place, is copied.
Value unshared(const Value& value);

std::vector<DataType>& dataTypes();
const DataType* findDataType(unsigned id);
const DataType* findDataType(const std::string& name);

} // namespace host
