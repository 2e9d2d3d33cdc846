// Declares attributes in one expression each: `type.add(attr::distance("width", "w", 1).min(0).keyable())`.
#pragma once

#include "graph/Attribute.h"

#include <array>

namespace host::attr {

class Builder {
public:
    Builder(Attribute::Kind kind, std::string name, std::string shortName);
    operator AttributePtr() const { return m_attribute; }
    Attribute* operator->() const { return m_attribute.get(); }

    Builder& array();
    /// An array whose indices carry no meaning and whose elements go with their connections.
    Builder& list();
    Builder& min(double limit);
    Builder& max(double limit);
    // These reach the children too.
    /// Neither writable nor storable.
    Builder& output();
    Builder& keyable();
    Builder& hidden();
    Builder& notStorable();
    Builder& notCached();

private:
    Builder& setFlag(bool Attribute::*flag, bool value);

    AttributePtr m_attribute;
};

using Name = const std::string&;

Builder numeric(Name name, Name shortName, MFnNumericData::Type type, double initial = 0, Unit unit = Unit::None);
Builder boolean(Name name, Name shortName, bool initial = false);
Builder integer(Name name, Name shortName, int initial = 0);
Builder real(Name name, Name shortName, double initial = 0);   // double
Builder single(Name name, Name shortName, double initial = 0); // float
Builder distance(Name name, Name shortName, double initial = 0);
Builder angle(Name name, Name shortName, double initial = 0);
Builder time(Name name, Name shortName, double initial = 0);
/// `fields` as addAttr takes them: "off:on:auto=5".
Builder enumeration(Name name, Name shortName, Name fields, int initial = 0);
Builder string(Name name, Name shortName, Name initial = {});
Builder typed(Name name, Name shortName, MFnData::Type type);
Builder matrix(Name name, Name shortName);
Builder message(Name name, Name shortName);
Builder generic(Name name, Name shortName);
Builder compound(Name name, Name shortName, const std::vector<AttributePtr>& children);
/// Two to four numbers of one type: a double3, a float2.
Builder tuple(Name name, Name shortName, const std::vector<AttributePtr>& children);
/// Children nameX, nameY, nameZ with the short names shortNamex and so on. `type` is that of a child.
Builder vector(Name name, Name shortName, std::array<double, 3> initial = {}, Unit unit = Unit::None,
               MFnNumericData::Type type = MFnNumericData::kDouble);
/// Float children nameR, nameG, nameB with the short names shortNamer and so on.
Builder color(Name name, Name shortName, std::array<double, 3> initial = {});

/// For a tuple type, the type and the number of its children; any other type is its own single component.
struct Components {
    MFnNumericData::Type type;
    unsigned count;
    bool operator==(const Components&) const = default;
};
Components componentsOf(MFnNumericData::Type type);
/// kInvalid if there is no such tuple.
MFnNumericData::Type tupleOf(Components components);

} // namespace host::attr
