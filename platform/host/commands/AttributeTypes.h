// The names that MEL and scene files give to the types of attributes and of their data.
#pragma once

#include "graph/Attribute.h"

namespace host {

/// What `addAttr -attributeType` takes: "double", "float3", "enum", "typed"...
std::string attributeTypeName(const Attribute& attribute);
/// What `addAttr -dataType` and `setAttr -type` take: "string", "doubleArray", the name of a plug-in's data type...
std::string dataTypeName(const Attribute& attribute);

// Both answer false for an unknown name.
bool setAttributeType(Attribute& attribute, const std::string& name);
bool setDataType(Attribute& attribute, const std::string& name);

/// Between the scene's units (centimetres, radians) and those the user has chosen.
double toUiUnit(double value, Unit unit);
double fromUiUnit(double value, Unit unit);

/// The fields of an enum as addAttr takes them: "off:on:auto=5".
std::string enumFields(const Attribute& attribute);

} // namespace host
