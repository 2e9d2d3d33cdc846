// One run-time pin of the engine, and the kind of Maya attribute that stands for it.
#pragma once

#include <maya/MFnNumericData.h>
#include <maya/MString.h>
#include <vantor/ApiNodePinInfo.h>

#include <optional>

class MObject;
struct AttributeNames;
struct AttributeOwner;
struct PinDataKind;
namespace Vantor {
class ApiNode;
}

class DynamicPin {
public:
    explicit DynamicPin(Vantor::ApiNodePinInfo info) : m_Info(std::move(info)) {}

    /// An input linker is described by the first pin that it feeds. Nothing for a null or unused one.
    static std::optional<DynamicPin> ofLinker(const Vantor::ApiNode* linker);
    static MString attributeNameOf(const Vantor::ApiNode& linker);

    Vantor::NodePinType type() const { return m_Info.type; }
    MString name() const { return m_Info.name.c_str(); }

    bool isNumeric() const;
    /// kInvalid for a pin that is not numeric, or has a number of dimensions that Maya lacks.
    MFnNumericData::Type numericType() const;
    /// Null for a pin that takes no link.
    const PinDataKind* dataKind() const;

    bool hasAttributeKind() const;
    /// Tells the user why hasAttributeKind() is false.
    void reportRefusal(const MObject& mayaNode) const;

    /// Whether an existing attribute is of this pin's kind.
    bool fits(const MObject& attribute) const;
    /// A null object after a failure, which has been reported.
    MObject createAttribute(const MObject& mayaNode, const MObject& outAttribute) const;

private:
    /// It holds the pin's default text.
    MObject createStringAttribute(const AttributeNames& names, const MObject& mayaNode,
                                  const AttributeOwner& owner) const;
    int dimensions() const;
    bool isColor() const;

    Vantor::ApiNodePinInfo m_Info;
};

/// The ending that most messages about dynamic attributes share: ` (node "name")`.
MString nodeRemark(const MObject& mayaNode);
