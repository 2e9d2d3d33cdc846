// Makes the Maya attributes of plug-in nodes. Each function creates one, gives it its flags, adds it to its owner and
// reports any failure itself; the result is then a null object.
#pragma once

#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <array>
#include <limits>
#include <optional>
#include <vector>

class MTypeId;
namespace Vantor {
struct ApiNodePinInfo;
}

inline constexpr double kFloatMax = std::numeric_limits<float>::max();
inline constexpr double kIntMax = std::numeric_limits<int>::max();

struct AttributeNames {
    MString longName;
    MString shortName;
    MString niceName;
};

struct AttributeFlags {
    bool keyable = false;
    bool storable = true;
    bool hidden = false;
    bool isArray = false; // one whose indices matter
    bool connectable = true;
};

/// Without a node, the attribute joins the class that Maya is initialising. With one it is a dynamic attribute of that
/// node, in the category "vantorDynamic", and affects nothing.
struct AttributeOwner {
    MObject affects;
    const MObject* node = nullptr;
};

/// Limits and default of a number. A soft limit that is absent, or equal to the hard one, is not set.
template <class Initial>
struct NumberRange {
    double min = -kFloatMax;
    double max = kFloatMax;
    std::optional<double> softMin;
    std::optional<double> softMax;
    Initial initial{};
};
using Range = NumberRange<double>;
using Range2 = NumberRange<std::array<double, 2>>;
using Range3 = NumberRange<std::array<double, 3>>;

/// How the float children of a colour or vector are named. Colour children always run from 0 to 1.
enum class Components { XY, XYZ, RGB };

struct EnumField {
    const char* name;
    int value;
};
using EnumFields = std::vector<EnumField>;

class NodeAttributes {
public:
    static constexpr const char* m_szDynamicCategory = "vantorDynamic";

    static MObject createNumInAttribute(const AttributeNames& names, bool initial, const AttributeFlags& flags,
                                        const AttributeOwner& owner = {});
    /// `type` is kInt, kFloat or kDouble.
    static MObject createNumInAttribute(const AttributeNames& names, MFnNumericData::Type type, const Range& range,
                                        const AttributeFlags& flags, const AttributeOwner& owner = {});
    /// A colour or vector of float children. A name "parent;base" gives the children another base than the parent's:
    /// "tr;t" names the parent tr and the children tx, ty and tz.
    static MObject createNumInAttribute(const AttributeNames& names, Components components, const Range3& range,
                                        const AttributeFlags& flags, const AttributeOwner& owner = {});
    /// `type` is k2Int or k2Float. Both components get the one default.
    static MObject createNum2InAttribute(const AttributeNames& names, MFnNumericData::Type type, const Range& range,
                                         const AttributeFlags& flags, const AttributeOwner& owner = {});
    /// Each component gets its own default.
    static MObject createNum2InAttribute(const AttributeNames& names, MFnNumericData::Type type, const Range2& range,
                                         const AttributeFlags& flags, const AttributeOwner& owner = {});
    /// `type` is k3Int or k3Float. Maya names the children.
    static MObject createNum3InAttribute(const AttributeNames& names, MFnNumericData::Type type, const Range3& range,
                                         const AttributeFlags& flags, const AttributeOwner& owner = {});
    static MObject createUvInAttribute(const AttributeNames& names, const MString& uShortName,
                                       const MString& vShortName, const AttributeFlags& flags,
                                       const AttributeOwner& owner = {});

    /// Typed attributes carry pin data and are never keyable.
    static MObject createTypedOutAttribute(const AttributeNames& names, const MTypeId& type, bool storable = false,
                                           bool hidden = false);
    static MObject createTypedInAttribute(const AttributeNames& names, const MTypeId& type, const AttributeFlags& flags,
                                          const AttributeOwner& owner = {});

    static MObject createEnumInAttribute(const AttributeNames& names, const EnumFields& fields, int initial,
                                         const AttributeFlags& flags, const AttributeOwner& owner = {});
    /// Takes the fields and the default from an engine enum pin.
    static MObject createEnumInAttribute(const AttributeNames& names, const Vantor::ApiNodePinInfo& pin,
                                         const AttributeFlags& flags, const AttributeOwner& owner = {});

    static MObject createStringInAttribute(const AttributeNames& names, bool usedAsFilename,
                                           const AttributeFlags& flags, const AttributeOwner& owner = {});
    static MObject createMessageInOutAttribute(const AttributeNames& names, const AttributeFlags& flags,
                                               const AttributeOwner& owner = {});
    /// The compound is always internal, so that its node class can intercept its values.
    static MObject createCompoundInAttribute(const AttributeNames& names, const std::vector<MObject>& children,
                                             bool usesArrayDataBuilder, const AttributeFlags& flags,
                                             const AttributeOwner& owner = {});
};
