/*
 * Declares what the three displacement nodes offer: their Maya attributes, the engine pins these
 * feed and the layout of their editors. Each describe() returns a table in which one entry ties an
 * attribute handle to its names, its pin, its range and its default. The two texture displacements
 * feed engine pins directly. The mixer's inputs are marked kNotSent instead, and its list names an
 * engine attribute for the count. The output is missing from these tables because
 * DisplacementNode::completeDescription() adds it.
 */
#include "nodes/textures/Displacements.h"

namespace Pin = Vantor::Pin;

namespace {

// Gives both texture displacements the same attribute names, pin and range, with a default of
// their own. Zero is a hard lower limit, while 1 is just the end of the slider, so a larger height
// can still be typed in.
Input heightInput(MObject& attribute, double initial)
{
    return floatInput(attribute, {"Height", "h", "Height"}, Pin::Amount,
                      {.min = 0, .softMin = 0, .softMax = 1, .initial = initial});
}

// Appends the number to each of the three names: {"Displacement", "d", "Displacement #"} with 2
// becomes "Displacement2", "d2" and "Displacement #2".
AttributeNames numbered(const AttributeNames& names, int number)
{
    return {names.longName + number, names.shortName + number, names.niceName + number};
}

// Saved scenes refer to these attributes by name, so the numbered names have to stay as they are
// for old values and connections to be found.
Input oldDisplacementInput(MObject& attribute, int number)
{
    return linkInput<DataDisplacement>(attribute, numbered({"Displacement", "d", "Displacement #"}, number), kNotSent)
        .hidden()
        .inert()
        .noDefault();
}

// Maya leaves a value that equals its default out of a scene file. An old scene without a stored
// weight therefore relies on the default of 1 here.
Input oldWeightInput(MObject& attribute, int number)
{
    return floatInput(attribute, numbered({"BlendWeight", "bw", "Blend weight #"}, number), kNotSent,
                      {.min = 0, .max = 1, .initial = 1})
        .hidden()
        .inert();
}

} // namespace

// The member m_BlackLevel is the Maya attribute "Offset" here but "MidLevel" on the vertex
// displacement, though both feed Pin::MidLevel. Scripts and scenes depend on the Maya name. The
// default level of detail, 10, stands for 1024x1024, since 2 to the power of 10 is 1024.
NodeDescription NodeDisplacement::describe()
{
    // A level is the base-2 logarithm of the resolution.
    const EnumFields levels = {{"256x256", 8},    {"512x512", 9},    {"1024x1024", 10},
                               {"2048x2048", 11}, {"4096x4096", 12}, {"8192x8192", 13}};
    // The numbers are what the pin receives, not positions in the menu. The default of 1 is
    // therefore "Follow vertex normal", the second entry.
    const EnumFields directions = {
        {"Follow geometric normal", 2}, {"Follow vertex normal", 1}, {"Follow smoothed normal", 3}};
    const EnumFields filters = {{"None", 0}, {"Box", 1}, {"Gaussian", 2}};
    return {
        .engineType = Vantor::Type::TextureDisplacement,
        .inputs =
            {
                textureInput(m_Texture, {"Texture", "t", "Texture"}, Pin::Texture, 0),
                enumInput(m_DetailsLevel, {"DetLevel", "dl", "Level of details"}, Pin::LevelOfDetail, levels, 10)
                    .icon("ValInt"),
                enumInput(m_Direction, {"DisplacementDir", "dd", "Displacement direction"}, Pin::DisplacementDirection,
                          directions, 1)
                    .icon("ValInt"),
                heightInput(m_Height, 0.001),
                floatInput(m_BlackLevel, {"Offset", "o", "Mid. level"}, Pin::MidLevel, {.softMin = 0, .softMax = 1}),
                enumInput(m_FilterType, {"FilterType", "ft", "Filter type"}, Pin::FilterType, filters, 0)
                    .icon("ValInt"),
                intInput(m_FilterRadius, {"FilterRadius", "fr", "Filter radius"}, Pin::FilterSize,
                         {.min = 1, .max = 20, .initial = 2}),
            },
        .editor = {
            .rows = {m_Texture, m_BlackLevel, m_DetailsLevel, m_Height, m_Direction, m_FilterType, m_FilterRadius},
            .storeButton = "Texture"}};
}

// Its height starts at 1, where NodeDisplacement starts at 0.001. It lists no editor rows of its
// own, only the attribute for the store button.
NodeDescription NodeVertexDisplacement::describe()
{
    // The default of 1 makes a new node read its texture as a height, and a vector map has to be
    // chosen.
    const EnumFields mapTypes = {{"Vector", 0}, {"Height", 1}};
    const EnumFields spaces = {{"Object", 0}, {"Tangent", 1}};
    return {.engineType = Vantor::Type::VertexDisplacement,
            .inputs =
                {
                    textureInput(m_Texture, {"Texture", "t", "Texture"}, Pin::Texture),
                    heightInput(m_Height, 1),
                    floatInput(m_BlackLevel, {"MidLevel", "ml", "Mid. level"}, Pin::MidLevel, {.min = 0, .max = 1}),
                    enumInput(m_MapType, {"MapType", "mt", "Map type"}, Pin::MapType, mapTypes, 1).icon("ValInt"),
                    enumInput(m_TextureSpace, {"TextureSpace", "ts", "Vector space"}, Pin::VectorSpace, spaces, 0)
                        .icon("ValInt"),
                    boolInput(m_Bump, {"AutoBumpMap", "abm", "Auto bump map"}, Pin::Bump, false),
                    intInput(m_SubdLevel, {"SubdLevel", "sl", "Subdiv level"}, Pin::SubdivisionLevel,
                             {.min = 1, .max = 6, .initial = 0}),
                },
            .editor = {.storeButton = "Texture"}};
}

// The list stands after its two children because Maya can add a child to a compound only once that
// child exists. The child displacement has the short name "dsp", as the node's output already
// takes "d".
NodeDescription NodeDisplacementMixer::describe()
{
    return {.engineType = Vantor::Type::DisplacementMixer,
            .inputs =
                {
                    oldDisplacementInput(m_Displacement1, 1),
                    oldDisplacementInput(m_Displacement2, 2),
                    oldDisplacementInput(m_Displacement3, 3),
                    oldDisplacementInput(m_Displacement4, 4),
                    oldWeightInput(m_BlendWeight1, 1),
                    oldWeightInput(m_BlendWeight2, 2),
                    oldWeightInput(m_BlendWeight3, 3),
                    oldWeightInput(m_BlendWeight4, 4),
                    linkInput<DataDisplacement>(m_Displacement, {"Displacement", "dsp", "Displacement"}, kNotSent)
                        .storable()
                        .noDefault(),
                    textureInput(m_BlendWeight, {"BlendWeight", "blw", "Blend weight"}, kNotSent).noDefault(),
                    listInput(m_DisplacementsList, {"displacementsList", "dl", "Displacements list"},
                              {&m_Displacement, &m_BlendWeight}, {Vantor::Attr::DisplacementCount}),
                },
            .editor = {.storeButton = "displacementsList"}};
}
