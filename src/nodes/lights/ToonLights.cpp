/*
 * Describes the toon lights' attributes and sends the directional light's direction to the engine.
 * That direction comes either from the place and time attributes or from the light's world matrix,
 * as the direction type says. On the matrix route, a light with animated transforms gets one
 * direction per sample of the frame window, and a still one gets a single value. The same route
 * serves both sendInputs and matrix changes during a render.
 */
#include "nodes/lights/ToonLights.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/InternalNodes.h"
#include "nodes/base/Plugs.h"
#include "nodes/lights/Emissions.h"
#include "render/FrameName.h"
#include "render/RenderManager.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimUtil.h>
#include <maya/MDataHandle.h>
#include <maya/MFloatVector.h>

namespace Pin = Vantor::Pin;

// Expects the class's own description to be filled in already: its inputs end up between the two
// shared groups, and its editor rows between the cast shadows row and the visibility frame.
template <class Node>
void ToonLight<Node>::completeDescription(NodeDescription& description)
{
    description.output = output<DataGeo>(m_OutLight, {"outLight", "light", "Light output"});
    description.inputs.insert(
        description.inputs.begin(),
        {
            NodeLightBase::animatorDataInput(m_ForceAnimAttr),
            textureInput(m_TexOrEfficiency, {"Texture", "tx", "Texture"}, Pin::Efficiency, 1),
            floatInput(m_Power, {"Power", "p", "Power"}, Pin::Power, {.min = 0.01, .max = 100000, .initial = 1}),
        });
    description.append({
        floatInput(m_Size, {"Size", "s", "Size in viewport"}, kNotSent, {.min = 1e-5, .max = 1000, .initial = 0.1})
            .keyable(false)
            .inert(),
        lightPassInput(m_LightPassId, Pin::LightPassId),
        boolInput(m_CastShadows, {"castShadows", "cshdw", "Cast shadows"}, Pin::CastShadows, true),
    });
    // The whole editor is replaced. Only the rows of the class are carried over, so another editor
    // setting made in a light's describe() would be lost here.
    description.editor = {
        .swatch = Swatch::Vantor,
        .rows = {m_Size, m_TexOrEfficiency, m_Power, m_CastShadows, description.editor.rows,
                 frame("Visibility", Frame::Collapsed, m_LightPassId)},
        .suppressesWritable = true,
    };
}

template <class Node>
MPoint ToonLight<Node>::getSize() const
{
    const float size = MPlug(this->thisMObject(), m_Size).asFloat();
    return {size, size, size};
}

// The template's members are defined in this source file only, so a further light type built on
// ToonLight needs its own instantiation here to link.
template class ToonLight<NodeToonPointLight>;
template class ToonLight<NodeToonDirectionalLight>;

NodeDescription NodeToonDirectionalLight::describe()
{
    const EnumFields types = {{"Direction", Direction}, {"Daylight system", DaylightSystem}};
    NodeDescription description{
        .engineType = Vantor::Type::ToonDirectionalLight,
        .inputs = {enumInput(m_LightDirectionType, {"LightDirType", "ldt", "Light dir. type"}, kNotSent, types,
                             Direction)
                       .icon("vantorSunSky")},
        .editor = {.rows = frame(
                       "Direction", Frame::Collapsed,
                       {m_LightDirectionType, frame("Daylight system", Frame::Collapsed, placeAndTime().rows())})},
    };
    description.append(placeAndTime().inputs());
    return description;
}

// The direction goes first, by the route that the type selects, and the other inputs follow only
// if that succeeded. The type itself is declared as not sent, which is why it is read here.
MStatus NodeToonDirectionalLight::sendInputs(MDataBlock& data)
{
    MStatus status;
    const short type = data.inputValue(m_LightDirectionType, &status).asShort();
    if (status && type == DaylightSystem)
        status = placeAndTime().send(inputs(data), *m_pVntNode);
    else if (status && !setLightDirection())
        status = MS::kFailure;
    return status ? inputs(data).sendAll() : status;
}

// Outside a render it is enough to mark the output dirty. During one the new direction is pushed
// to the engine node at once, but only in Direction mode: with the daylight system the matrix
// plays no part, and pushing it would overwrite the sun's direction.
void NodeToonDirectionalLight::worldMatrixModified()
{
    if (!RenderManager::isRendering())
        Plugs::dirty(thisMObject(), m_OutLight);
    else if (MPlug(thisMObject(), m_LightDirectionType).asShort() == Direction)
        setLightDirection();
}

// Keys are on the transforms above the light, where asking its world matrix does not find them.
bool NodeToonDirectionalLight::isMoving() const
{
    // Popping the light off its path leaves the transform above it, and the `true` makes Maya look
    // at that transform's parents as well.
    MDagPath above = MDagPath::getAPathTo(thisMObject());
    return above.pop() && MAnimUtil::isAnimated(above, true);
}

bool NodeToonDirectionalLight::appendDirection(std::vector<Vantor::Vec3<float>>& directions, const MDGContext& context,
                                               const MString& when) const
{
    MMatrix matrix;
    if (const MStatus status = readWorldMatrix(matrix, context); !status)
        return reportError("Vantor: Error getting transformation matrix of object: " + inQuotes(name()) + when + ": ",
                           status);
    TranslatorBase::correctUpAxis(matrix);
    // A vector is not moved by the matrix's translation, so only rotation and scale count. It is
    // not normalized: a Z scale of 2 gives a vector of length 2. The up axis has to be corrected
    // before this product, or the direction would be in Maya's axes.
    const MFloatVector direction(MVector(0, 0, 1) * matrix);
    directions.push_back({direction.x, direction.y, direction.z});
    return true;
}

// Fails if there is no engine node yet or if its sun direction pin yields no float value node. The
// engine's value is touched only after the matrices needed have been read, so a failed read leaves
// the former direction in place.
bool NodeToonDirectionalLight::setLightDirection()
{
    Vantor::ApiNode* value =
        m_pVntNode ? requireInternal(*m_pVntNode, Pin::SunDirection, Vantor::Type::FloatValue) : nullptr;
    if (!value)
        return false;

    std::vector<Vantor::Vec3<float>> directions;
    if (!isMoving()) {
        if (!appendDirection(directions, MDGContext::fsNormal, ""))
            return false;
        // An earlier call may have set an animation, so that is cleared before the single value is
        // set.
        value->clearAnim(Vantor::Attr::Value);
        value->set(Vantor::Attr::Value, directions.front());
        return true;
    }

    const FrameWindow window = frameWindow();
    const std::vector<double> frames = window.sampleTimes();
    // A window without samples counts as a failure, so setAnim is never given an empty array.
    bool ok = !frames.empty();
    window.forEachSample([&](MDGContext& context) {
        // The number of directions gathered so far is also the index of the current sample, which
        // gives the frame for the error message. After a failure `ok` stops further appending, so
        // the later samples are skipped.
        ok = ok && appendDirection(directions, context, " (frame: " + frameName(frames[directions.size()]) + ")");
    });
    if (ok)
        value->setAnim(Vantor::Attr::Value, *window.timeSampling, directions.data(), directions.size(), true);
    return ok;
}
