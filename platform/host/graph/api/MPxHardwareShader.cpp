#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "graph/PluginLibrary.h"

#include <maya/MPxHardwareShader.h>
#include <maya/MRenderProfile.h>

using namespace host;

MObject MPxHardwareShader::outColor;
MObject MPxHardwareShader::outColorR;
MObject MPxHardwareShader::outColorG;
MObject MPxHardwareShader::outColorB;

MPxHardwareShader* MPxHardwareShader::getHardwareShaderPtr(const MObject& object)
{
    const Node* node = toNode(object);
    return node ? dynamic_cast<MPxHardwareShader*>(node->userNode()) : nullptr;
}

const MRenderProfile& MPxHardwareShader::profile()
{
    static const MRenderProfile none;
    return none;
}

MStatus MPxHardwareShader::populateRequirements(const ShaderContext&, MGeometryRequirements&)
{
    return MS::kNotImplemented;
}

MStatus MPxHardwareShader::render(MGeometryList&)
{
    return MS::kNotImplemented;
}

MStatus MPxHardwareShader::getAvailableImages(const ShaderContext&, const MString&, MStringArray&)
{
    return MS::kNotImplemented;
}

MStatus MPxHardwareShader::renderImage(const ShaderContext&, const MString&, floatRegion, RenderParameters&, int&, int&)
{
    return MS::kNotImplemented;
}

MStatus MPxHardwareShader::renderImage(const ShaderContext&, MHWRender::MUIDrawManager&, const MString&, floatRegion,
                                       RenderParameters&, int&, int&)
{
    return MS::kNotImplemented;
}

MStatus MPxHardwareShader::renderSwatchImage(MImage&)
{
    return MS::kNotImplemented;
}

void host::registerHardwareShaderType(NodeTypes& types)
{
    NodeType& type = types.add(kHardwareShaderType, "node", MFn::kPluginHardwareShader);
    type.isAbstract = true;
    const Attribute& color = type.add(attr::color("outColor", "oc").output());
    type.add(attr::color("outTransparency", "ot").output());
    type.add(attr::color("outGlowColor", "ogc").output());
    type.add(attr::color("outMatteOpacity", "omo").output());
    type.add(attr::boolean("enableHwShading", "ehs", true));
    MPxHardwareShader::outColor = toMObject(color);
    MPxHardwareShader::outColorR = MObject(color.children[0]);
    MPxHardwareShader::outColorG = MObject(color.children[1]);
    MPxHardwareShader::outColorB = MObject(color.children[2]);
}
