// The description of an attribute, shared by all nodes that have it, and the list that a type or node keeps of them.
#pragma once

#include "graph/Value.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

struct Attribute;
using AttributePtr = std::shared_ptr<Attribute>;

enum class Unit { None, Distance, Angle, Time };

struct Attribute : Object {
    /// Numeric includes unit attributes and those with two to four numeric children. Generic takes any value.
    enum class Kind { Numeric, Enum, Typed, Matrix, Message, Compound, Generic };
    enum class Origin { Static, Extension, Dynamic };
    struct Field {
        std::string name;
        int value;
    };

    ~Attribute() override;
    MFn::Type apiType() const override;
    bool hasFn(MFn::Type type) const override;

    void addChild(AttributePtr child);
    const Attribute& root() const;
    /// True for `ancestor` itself too.
    bool isWithin(const Attribute& ancestor) const;
    /// The number of arrays among this attribute and its ancestors.
    int arrayDepth() const;
    bool isNumber() const { return (kind == Kind::Numeric || kind == Kind::Enum) && children.empty(); }
    /// The value as this attribute stores it (a float is rounded, an int truncated); nothing if it cannot hold it.
    std::optional<Value> coerce(const Value& value) const;
    AttributePtr shared() const;

    std::string name;
    std::string shortName;
    std::string niceName; // empty unless overridden
    Kind kind = Kind::Numeric;
    Origin origin = Origin::Static;
    MFnNumericData::Type numericType = MFnNumericData::kInvalid;
    Unit unit = Unit::None;
    MFnData::Type dataType = MFnData::kInvalid; // of a typed attribute
    unsigned pluginDataId = 0;                  // with MFnData::kPlugin
    Value defaultValue;
    std::optional<double> min, max, softMin, softMax; // the graph does not enforce them; setAttr does
    std::vector<Field> fields;
    std::vector<std::string> categories;
    Attribute* parent = nullptr;
    std::vector<AttributePtr> children;

    bool array = false;
    bool readable = true;
    bool writable = true;
    bool connectable = true;
    bool storable = true;
    bool cached = true; // an output that is not cached is computed at every read
    bool keyable = false;
    bool channelBox = false;
    bool hidden = false;
    bool internal = false;
    bool indexMatters = true;
    bool usedAsColor = false;
    bool usedAsFilename = false;
    bool usesArrayDataBuilder = false;
    bool worldSpace = false;
    bool affectsAppearance = false;
    bool renderSource = false;
    bool deleteOnDisconnect = false; // an element goes when its incoming connection does
    bool resetOnDisconnect = false;
};

class AttributeTable {
public:
    /// Adds the attribute and those of its descendants that are missing.
    void add(const AttributePtr& attribute);
    void remove(const Attribute& attribute);
    /// By long or short name.
    Attribute* find(const std::string& name) const;
    bool contains(const Attribute& attribute) const { return m_members.contains(&attribute); }
    /// Children are listed too, after their parent.
    const std::vector<AttributePtr>& all() const { return m_all; }

private:
    std::vector<AttributePtr> m_all;
    std::unordered_map<std::string, Attribute*> m_byName;
    std::unordered_set<const Attribute*> m_members;
};

} // namespace host
