// Extension attributes: the plug-in's settings on Maya's own node types. A kind of translator lists them in a table:
//
//     Ext::floatAttr(m_FovAttr, {"vntFov", "oFv", "FOV"}, {.min = 1, .max = 360, .initial = 90}, Ext::kKeyable),
//
// Scene files store their long and short names, which therefore never change.
#pragma once

#include "nodes/base/NodeAttributes.h"

#include <maya/MTypeId.h>

#include <span>

struct ExtAttribute {
    enum class Kind { Bool, Int, Float, Float2, FloatPair, Color, Enum, String, FileName, Typed, Message };

    Kind kind;
    /// Receives the attribute, or a null object when it can't be added.
    MObject* handle;
    AttributeNames names;
    AttributeFlags flags;
    /// A limit at the end of the int or float range is no limit. A single number uses the first initial value.
    Range3 range;
    EnumFields fields;
    MTypeId dataType;
};

/// The rows of a table. Unless its flags say otherwise, an attribute is stored and shown, and is not keyable.
namespace Ext {

inline constexpr AttributeFlags kKeyable{.keyable = true};
inline constexpr AttributeFlags kHidden{.hidden = true};

ExtAttribute boolAttr(MObject& handle, AttributeNames names, bool initial, AttributeFlags flags = {});
ExtAttribute intAttr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags = {});
ExtAttribute floatAttr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags = {});
/// Two floats with the same limits and default, whose children Maya names.
ExtAttribute float2Attr(MObject& handle, AttributeNames names, const Range& range, AttributeFlags flags = {});
/// Two floats without limits. The children add X and Y to both names.
ExtAttribute floatPairAttr(MObject& handle, AttributeNames names, double x, double y, AttributeFlags flags = {});
/// The children add R, G, B to the long name and r, g, b to the short one.
ExtAttribute colorAttr(MObject& handle, AttributeNames names, std::array<double, 3> initial, AttributeFlags flags = {});
ExtAttribute enumAttr(MObject& handle, AttributeNames names, EnumFields fields, int initial, AttributeFlags flags = {});
ExtAttribute stringAttr(MObject& handle, AttributeNames names, AttributeFlags flags = {});
ExtAttribute fileNameAttr(MObject& handle, AttributeNames names, AttributeFlags flags = {});
/// An input for pin data. Only its connection is stored.
ExtAttribute typedAttr(MObject& handle, AttributeNames names, const MTypeId& dataType, bool hidden = false);
ExtAttribute messageAttr(MObject& handle, AttributeNames names, AttributeFlags flags = {});

} // namespace Ext

/// Tries every attribute, in order, and reports each that fails. A name that the node type already has is a failure.
bool createExtAttributes(const MString& nodeType, std::span<const ExtAttribute> attributes);

/// Reports a refusal, also that of a null attribute.
bool deleteExtAttribute(const MString& nodeType, const MObject& attribute);
