/*
 * Creates number, tuple, colour, point and unit attributes and manages their defaults and limits.
 * The create functions build the attribute with the attr helpers and hand it to adopt, passing
 * null when the arguments are unusable. Defaults and limits are kept on the single components, so
 * set and get first ask componentsOf for the list to work on. The two tables tie the public enums
 * to Attribute members and units, so their order must follow those enums.
 */
#include "graph/Api.h"
#include "graph/AttributeBuilder.h"

#include <maya/MFnNumericAttribute.h>
#include <maya/MFnUnitAttribute.h>

using namespace host;

namespace {

/// In the order of MFnNumericAttribute::Setting.
constexpr std::optional<double> Attribute::*kLimits[] = {&Attribute::min, &Attribute::max, &Attribute::softMin,
                                                         &Attribute::softMax};
/// In the order of MFnUnitAttribute::Type.
constexpr Unit kUnits[] = {Unit::None, Unit::Angle, Unit::Distance, Unit::Time};

// A single number counts as its own only component, so set and get need no separate case for it.
// No attribute gives an empty list.
std::vector<AttributePtr> componentsOf(const Attribute* attribute)
{
    if (!attribute)
        return {};
    return attribute->children.empty() ? std::vector{attribute->shared()} : attribute->children;
}

} // namespace

MObject MFnNumericAttribute::create(const MString& name, const MString& shortName, MFnNumericData::Type numericType,
                                    double initial, MStatus* status)
{
    if (numericType <= MFnNumericData::kInvalid || numericType >= MFnNumericData::kLast)
        return adopt(nullptr, status);
    const auto [type, count] = attr::componentsOf(numericType);
    if (count == 1)
        return adopt(attr::numeric(toStd(name), toStd(shortName), type, initial), status);
    std::vector<AttributePtr> children;
    for (unsigned i = 0; i < count; ++i) {
        // Components are numbered from 0 in both names: a triple called "size" with the short name
        // "sz" gets size0, size1 and size2, with sz0, sz1 and sz2. Each starts with the same
        // initial value.
        const std::string suffix = std::to_string(i);
        children.push_back(attr::numeric(toStd(name) + suffix, toStd(shortName) + suffix, type, initial));
    }
    return adopt(attr::tuple(toStd(name), toStd(shortName), children), status);
}

MObject MFnNumericAttribute::create(const MString& name, const MString& shortName, const MObject& child1,
                                    const MObject& child2, const MObject& child3, MStatus* status)
{
    std::vector<AttributePtr> children;
    for (const MObject* object : {&child1, &child2, &child3}) {
        // Addresses are compared so that only the third child may be left out. A null first or
        // second child falls through to the check below and fails.
        if (object == &child3 && child3.isNull())
            break;
        const Attribute* part = toAttribute(*object);
        // Each child must be a number that has no parent yet, and its type must equal that of the
        // first child. One bad child rejects the whole tuple.
        if (!part || !part->isNumber() || part->parent ||
            (!children.empty() && part->numericType != children.front()->numericType))
            return adopt(nullptr, status);
        children.push_back(part->shared());
    }
    return adopt(attr::tuple(toStd(name), toStd(shortName), children), status);
}

MObject MFnNumericAttribute::createColor(const MString& name, const MString& shortName, MStatus* status)
{
    return adopt(attr::color(toStd(name), toStd(shortName)), status);
}

MObject MFnNumericAttribute::createPoint(const MString& name, const MString& shortName, MStatus* status)
{
    return adopt(attr::vector(toStd(name), toStd(shortName), {}, Unit::None, MFnNumericData::kFloat), status);
}

MFnNumericData::Type MFnNumericAttribute::unitType(MStatus* status) const
{
    return attribute(status) ? attribute()->numericType : MFnNumericData::kInvalid;
}

MObject MFnNumericAttribute::child(unsigned index, MStatus* status) const
{
    const bool exists = attribute(status) && succeedIf(index < attribute()->children.size(), status);
    return exists ? MObject(attribute()->children[index]) : MObject();
}

// Accepts one value for all components or exactly one per component. On a triple, {0.5} sets all
// three and {1, 2, 3} sets them in turn, while two values fail before anything is changed.
MStatus MFnNumericAttribute::set(Setting setting, std::initializer_list<double> values)
{
    const std::vector<AttributePtr> components = componentsOf(attribute());
    if (components.empty() || (values.size() != 1 && values.size() != components.size()))
        return MS::kFailure;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Attribute& component = *components[i];
        const double value = values.begin()[values.size() == 1 ? 0 : i];
        // The default is handled apart because kLimits has entries only for the four limits. It is
        // coerced to the component's own type, while limits are kept as plain doubles.
        if (setting == kDefault)
            component.defaultValue = *component.coerce(value);
        else
            component.*kLimits[setting] = value;
    }
    return MS::kSuccess;
}

MStatus MFnNumericAttribute::get(Setting setting, unsigned component, double& value) const
{
    const std::vector<AttributePtr> components = componentsOf(attribute());
    if (component >= components.size())
        return MS::kFailure;
    const Attribute& asked = *components[component];
    const std::optional<double> found = setting == kDefault ? asked.defaultValue.toDouble() : asked.*kLimits[setting];
    // When a limit is not set, the caller's variable keeps the value it had and the call fails.
    value = found.value_or(value);
    return found ? MS::kSuccess : MS::kFailure;
}

// Asks only the first component, so a limit set on a later component alone is not noticed.
bool MFnNumericAttribute::has(Setting setting, MStatus* status) const
{
    double ignored = 0;
    return attribute(status) && get(setting, 0, ignored);
}

MObject MFnUnitAttribute::create(const MString& name, const MString& shortName, Type unitType, double initial,
                                 MStatus* status)
{
    // Rejects values outside the enum's usable range, which also keeps the index into kUnits
    // valid.
    if (unitType <= kInvalid || unitType >= kLast)
        return adopt(nullptr, status);
    return adopt(attr::numeric(toStd(name), toStd(shortName), MFnNumericData::kDouble, initial, kUnits[unitType]),
                 status);
}

MFnUnitAttribute::Type MFnUnitAttribute::unitType(MStatus* status) const
{
    // Reverses the lookup made in create: the unit's position in kUnits is its enum value.
    // Unit::Distance stands at index 2, so the result is the Type with value 2.
    return attribute(status) ? static_cast<Type>(std::ranges::find(kUnits, attribute()->unit) - kUnits) : kInvalid;
}
