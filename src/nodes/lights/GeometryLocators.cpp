/*
 * Describes two locators as data, each in a NodeDescription that holds its output, its inputs and
 * its editor layout, and gives new OSL geometry a shader to start from. The description of the OSL
 * node is built in two steps, with the shared shader inputs appended ahead of its own material and
 * bounds. Its other methods set the starting code and tell when edits are to be ignored.
 */
#include "nodes/lights/GeometryLocators.h"

#include "core/PinData.h"
#include "translators/base/TranslatorBase.h"

namespace {

// The red channel carries a signed distance: with radius 1, a point 2 units from the centre gives
// 1, the surface gives 0 and the centre gives -1.
constexpr const char* kDefaultShader = R"(shader Sphoid(
    float radius = 1,
    vector translate = vector(0,0,0),
    output color c = 0)
{
    vector p = P - translate;
    float x = sqrt(p[0]*p[0] + p[1]*p[1] + p[2]*p[2]) - radius;
    c = color(x, 0.0, 0.0);
}
)";

} // namespace

NodeDescription NodeVpakProxy::describe()
{
    return {.output = output<DataGeo>(m_OutGeo, {"outGeo", "g", "VPAK proxy output"}),
            .inputs = {describeText(m_VpakString), dummySizeInput(m_DummySize)},
            .editor = {.swatch = Swatch::Vantor,
                       .heading = {editButtonRows(), m_DummySize},
                       .rows = importButtonRow(),
                       .suppressesWritable = true}};
}

NodeDescription NodeOslGeometry::describe()
{
    NodeDescription geometry{.engineType = Vantor::Type::OslGeometry,
                             .output = output<DataGeo>(m_OutGeo, {"outGeo", "g", "OSL geometry output"}),
                             .inputs = {dummySizeInput(m_DummySize)},
                             .editor = {.swatch = Swatch::Vantor,
                                        .heading = m_DummySize,
                                        .rows = shaderRows({m_Material, m_Bounds}),
                                        .storeButton = "File",
                                        .suppressed = {"ReloadFile"}}};
    geometry.append(shaderInputs());
    geometry.append({
        linkInput<DataMaterial>(m_Material, {"Material", "mat", "Material"}, Vantor::Pin::Material),
        float3Input(m_Bounds, {"Bounds", "bnd", "Bounds"}, Vantor::Pin::Size,
                    {.min = -kFloatMax, .max = kFloatMax, .initial = {10, 10, 10}}),
    });
    return geometry;
}

void NodeOslGeometry::setDefaultValues(const MObject* attribute, const MObject* source)
{
    // The base class goes first, so the shader text is written after its defaults. A call for a
    // single attribute leaves the code alone.
    DescribedLocator::setDefaultValues(attribute, source);
    // A duplicate keeps the code of its source.
    if (!attribute && !source)
        MPlug(thisMObject(), m_Code).setString(kDefaultShader);
}

// A translator that steps through time dirties every keyed parameter.
bool NodeOslGeometry::ignoresEditsNow() const
{
    return TranslatorBase::m_cIgnoreNodeDirtyCallback;
}
