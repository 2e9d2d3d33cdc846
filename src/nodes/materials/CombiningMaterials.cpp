/*
 * Declares the attributes of the materials that blend or stack other materials, and binds them to
 * engine pins. Mixing uses two fixed material inputs and an amount, while the composite and
 * layered materials have a list that fills the engine pins after a fixed one. The composite also
 * empties its list entries when a node is duplicated.
 */
#include "nodes/materials/CombiningMaterials.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/materials/MaterialInputs.h"

namespace Pin = Vantor::Pin;

namespace {

/// The engine's indexed pins follow the node's one fixed pin.
constexpr unsigned kFirstListPin = 1;

Input firstMaterialInput(MObject& attribute)
{
    return linkInput<DataMaterial>(attribute, {"Material1", "m1", "Material 1"}, Pin::Material1);
}

} // namespace

NodeDescription NodeMixMaterial::describe()
{
    NodeDescription mix{.engineType = Vantor::Type::MixMaterial, .editor = {.storeButton = "Amount"}};
    mix.inputs = {
        textureInput(m_Amount, {"Amount", "a", "Amount"}, Pin::Amount, 0.5),
        firstMaterialInput(m_Material1),
        linkInput<DataMaterial>(m_Material2, {"Material2", "m2", "Material 2"}, Pin::Material2),
        displacementInput(m_Displacement),
    };
    return withStandardPage(std::move(mix), m_szTypeName);
}

// Mask and material are children of the list's elements, so they have no pin of their own and come
// before the list: a Maya compound attribute takes children that already exist.
NodeDescription NodeCompositeMaterial::describe()
{
    NodeDescription composite{.engineType = Vantor::Type::CompositeMaterial, .editor = {.storeButton = "Displacement"}};
    composite.inputs = {
        displacementInput(m_Displacement),
        textureInput(m_MaterialMask, {"MaterialMask", "msk", "Material mask"}, kNotSent),
        linkInput<DataMaterial>(m_Material, {"Material", "mat", "Material"}, kNotSent),
        listInput(m_MatEntryList, {"materialsList", "ml", "Materials list"}, {&m_Material, &m_MaterialMask},
                  {Vantor::Attr::MaterialCount, kFirstListPin})
            .outputOnly(),
    };
    return withStandardPage(std::move(composite), m_szTypeName);
}

// A source of another type is ignored altogether, base class copy included.
void NodeCompositeMaterial::copyInternalData(MPxNode* source)
{
    if (source->typeId() != id)
        return;
    NodeMaterial::copyInternalData(source);

    MPlug list(thisMObject(), m_MatEntryList);
    // Evaluating the count brings the array up to date, and physical indices then visit just the
    // elements that exist, even if their logical indices have gaps.
    for (unsigned i = 0, count = list.evaluateNumElements(); i < count; ++i) {
        MPlug material = list.elementByPhysicalIndex(i).child(m_Material);
        MPlug mask = list.elementByPhysicalIndex(i).child(m_MaterialMask);
        // If the material can't be emptied, the mask of that element is left alone, and the loop
        // goes on with the next.
        if (checked(DataMaterial::kind.setPlugValue(material, {}),
                    "Vantor: error setting default material attribute: "))
            checked(DataTexture::kind.setPlugValue(mask, {}), "Vantor: error setting default texture attribute: ");
    }
}

// The base material takes the fixed pin 0, so the layers start at pin 1.
NodeDescription NodeLayeredMaterial::describe()
{
    NodeDescription layered{.engineType = Vantor::Type::LayeredMaterial, .editor = {.storeButton = "Material1"}};
    layered.inputs =
        InputRun{firstMaterialInput(m_Material1), layerListInputs(m_MaterialLayer, m_MatLayersList, kFirstListPin)};
    return withStandardPage(std::move(layered), m_szTypeName);
}
