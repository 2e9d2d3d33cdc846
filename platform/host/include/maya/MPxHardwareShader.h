// The base of a plug-in's surface shaders that the viewport can draw. Their nodes inherit the attribute outColor.
#pragma once

#include <maya/MColor.h>
#include <maya/MDagPath.h>
#include <maya/MPxNode.h>

class MGeometryList;
class MGeometryRequirements;
class MImage;
class MRenderProfile;
namespace MHWRender {
class MUIDrawManager;
}

/// The lower left and the upper right corner.
using floatRegion = float[2][2];

class MPxHardwareShader : public MPxNode {
public:
    struct ShaderContext {
        MDagPath path;
        MObject shadingEngine;
    };

    struct RenderParameters {
        bool unfiltered = false;
        MColor baseColor{1, 1, 1};
        bool showAlphaMask = false;
    };

    Type type() const override { return kHardwareShader; }

    // The legacy viewport asks a shader to draw only if its profile has kMayaOpenGL.
    virtual const MRenderProfile& profile();
    virtual MStatus populateRequirements(const ShaderContext& context, MGeometryRequirements& requirements);
    virtual MStatus render(MGeometryList& geometry);

    // The pictures that the UV editor can show behind the UVs.
    virtual MStatus getAvailableImages(const ShaderContext& context, const MString& uvSetName,
                                       MStringArray& imageNames);
    virtual MStatus renderImage(const ShaderContext& context, const MString& imageName, floatRegion region,
                                RenderParameters& parameters, int& imageWidth, int& imageHeight);
    virtual MStatus renderImage(const ShaderContext& context, MHWRender::MUIDrawManager& drawManager,
                                const MString& imageName, floatRegion region, RenderParameters& parameters,
                                int& imageWidth, int& imageHeight);

    /// The image has its size already.
    virtual MStatus renderSwatchImage(MImage& image);

    /// Null unless the node is a hardware shader.
    static MPxHardwareShader* getHardwareShaderPtr(const MObject& node);

    static MObject outColor, outColorR, outColorG, outColorB;
};
