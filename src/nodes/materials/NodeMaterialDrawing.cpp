// Drawing with a material's preview texture: on objects in the legacy viewport, and behind the UVs in the UV editor.
#include "nodes/materials/NodeMaterial.h"

#include <maya/MGLFunctionTable.h>
#include <maya/MGeometryList.h>
#include <maya/MHardwareRenderer.h>
#include <maya/MRenderProfile.h>
#include <maya/MTextureManager.h>
#include <maya/MUIDrawManager.h>

using namespace MHWRender;

namespace {

// Requested in populateRequirements and looked up in drawTriangles; the two must name the same
// set, or the objects are drawn without texture coordinates.
constexpr const char* kUvSet = "map1";
constexpr int kNominalImageSize = 512;

MGLFunctionTable* glFunctions()
{
    const MHardwareRenderer* renderer = MHardwareRenderer::theRenderer();
    return renderer ? renderer->glFunctionTable() : nullptr;
}

/// Puts back all GL state, and leaves textures upside down meanwhile: previews have their top row first.
class GlScope {
public:
    // Attributes are pushed before anything changes. The texture matrix needs a push of its own,
    // since glPushAttrib saves the matrix mode but not the matrices. The flip relies on repeat
    // wrapping: v = 0.9, near the top, becomes -0.9, which wraps to 0.1, near the first row of the
    // image.
    GlScope(MGLFunctionTable& gl, MGLbitfield clientAttributes) : m_Gl(gl)
    {
        gl.glPushAttrib(MGL_ALL_ATTRIB_BITS);
        gl.glPushClientAttrib(clientAttributes);
        gl.glMatrixMode(MGL_TEXTURE);
        gl.glPushMatrix();
        gl.glScalef(1, -1, 1);
        gl.glMatrixMode(MGL_MODELVIEW);
    }

    // Undoes the constructor in reverse. The texture matrix has to be popped while its mode is
    // selected, before the saved attributes bring back the caller's mode.
    ~GlScope()
    {
        m_Gl.glMatrixMode(MGL_TEXTURE);
        m_Gl.glPopMatrix();
        m_Gl.glMatrixMode(MGL_MODELVIEW);
        m_Gl.glPopClientAttrib();
        m_Gl.glPopAttrib();
    }

    // A copy would pop the GL stacks a second time.
    GlScope(const GlScope&) = delete;
    GlScope& operator=(const GlScope&) = delete;

private:
    MGLFunctionTable& m_Gl;
};

// Draws the first primitive array only and takes it for a triangle list with 32-bit indices. Needs
// a GlScope around it, which gives back the caller's client arrays.
void drawTriangles(MGLFunctionTable& gl, const MGeometry& geometry)
{
    if (geometry.primitiveArrayCount() == 0)
        return;

    gl.glEnableClientState(MGL_VERTEX_ARRAY);
    gl.glVertexPointer(3, MGL_FLOAT, 0, geometry.position().data());
    // Normals and texture coordinates are optional. Their arrays are enabled only when there is
    // data, because GL would otherwise read through a missing or older pointer.
    if (const MGeometryData& normals = geometry.normal(); normals.elementCount() > 0) {
        gl.glEnableClientState(MGL_NORMAL_ARRAY);
        gl.glNormalPointer(MGL_FLOAT, 0, normals.data());
    }
    if (const MGeometryData& uvs = geometry.texCoord(kUvSet); uvs.elementCount() > 0) {
        gl.glEnableClientState(MGL_TEXTURE_COORD_ARRAY);
        gl.glTexCoordPointer(2, MGL_FLOAT, 0, uvs.data());
    }

    const MGeometryPrimitive& triangles = geometry.primitiveArray(0);
    gl.glDrawElements(MGL_TRIANGLES, triangles.elementCount(), MGL_UNSIGNED_INT, triangles.data());
    // Each piece of geometry starts with all three off, so one without normals or UVs can't read
    // those of the piece before it.
    for (const MGLenum array : {MGL_VERTEX_ARRAY, MGL_NORMAL_ARRAY, MGL_TEXTURE_COORD_ARRAY})
        gl.glDisableClientState(array);
}

} // namespace

// One profile serves all materials, and the test keeps the renderer from being added again on each
// call.
const MRenderProfile& NodeMaterial::profile()
{
    static MRenderProfile profile;
    if (!profile.hasRenderer(MRenderProfile::kMayaOpenGL))
        profile.addRenderer(MRenderProfile::kMayaOpenGL);
    return profile;
}

MStatus NodeMaterial::populateRequirements(const ShaderContext& /*context*/, MGeometryRequirements& requirements)
{
    requirements.addPosition(3);
    requirements.addNormal(3);
    requirements.addTexCoord(kUvSet);
    return MS::kSuccess;
}

// Call only after getUVTexture has succeeded, with a current GL context: the preview texture is
// dereferenced without a test. The settings must be the ones it was made with, as their size
// describes the pixels to GL.
void NodeMaterial::bindGlTexture(MGLFunctionTable& gl, const PreviewSettings& settings, unsigned environmentMode)
{
    gl.glEnable(MGL_TEXTURE_2D);
    // The rows have no padding. With an alignment of 8 left by other code, GL would take a row of
    // 3 pixels, 12 bytes, for 16.
    gl.glPixelStorei(MGL_UNPACK_ALIGNMENT, 1);
    if (m_uiGlTexture == 0)
        gl.glGenTextures(1, &m_uiGlTexture);
    gl.glBindTexture(MGL_TEXTURE_2D, m_uiGlTexture);
    gl.glTexEnvi(MGL_TEXTURE_ENV, MGL_TEXTURE_ENV_MODE, static_cast<MGLint>(environmentMode));
    // GL's own minification filter needs mip-maps, which this texture lacks.
    gl.glTexParameteri(MGL_TEXTURE_2D, MGL_TEXTURE_MIN_FILTER, MGL_LINEAR);
    gl.glTexParameteri(MGL_TEXTURE_2D, MGL_TEXTURE_MAG_FILTER, MGL_LINEAR);
    // Besides tiling, repeat is what brings the negative coordinates of the flipped texture matrix
    // back into the image.
    gl.glTexParameteri(MGL_TEXTURE_2D, MGL_TEXTURE_WRAP_S, MGL_REPEAT);
    gl.glTexParameteri(MGL_TEXTURE_2D, MGL_TEXTURE_WRAP_T, MGL_REPEAT);

    // Reading a texture back is slow, so it happens only when GL's copy is old. If it fails, the
    // flag stays set: GL keeps its former image and the next draw tries again.
    const PreviewPixels pixels = m_bGlTextureOutdated ? pixelsOf(*m_pPreviewTexture) : PreviewPixels();
    if (pixels.empty())
        return;
    gl.glTexImage2D(MGL_TEXTURE_2D, 0, MGL_RGBA8, static_cast<MGLsizei>(settings.width),
                    static_cast<MGLsizei>(settings.height), 0, MGL_RGBA, MGL_UNSIGNED_BYTE, pixels.data());
    m_bGlTextureOutdated = false;
}

MStatus NodeMaterial::render(MGeometryList& geometry)
{
    MGLFunctionTable* gl = glFunctions();
    const auto settings = previewSettings();
    MTexture* texture = gl && settings ? getUVTexture(previewImageName(), *settings) : nullptr;
    // Leaves before any GL state is touched, so nothing has to be put back.
    if (!texture)
        return MS::kFailure;

    const GlScope scope(*gl, MGL_ALL_ATTRIB_BITS);
    gl->glEnable(MGL_LIGHTING);
    gl->glEnable(MGL_LIGHT0);
    // A preview one pixel wide stands for a plain colour, which goes into the diffuse material
    // instead of a texture. With a real texture the diffuse colour is white, so that modulating by
    // it changes only the shading and not the hue.
    const bool isTextured = settings->width > 1;
    const MColor color = isTextured ? MColor(1, 1, 1) : colorOf(texture, MColor(0.7f, 0.7f, 0.7f));
    const MGLfloat diffuse[] = {color.r, color.g, color.b, 1};
    gl->glMaterialfv(MGL_FRONT_AND_BACK, MGL_DIFFUSE, diffuse);
    if (isTextured)
        bindGlTexture(*gl, *settings, MGL_MODULATE);

    // The flags have Maya set up the matrices and the culling for each piece as it is fetched, so
    // fetching and drawing must stay paired.
    for (; !geometry.isDone(); geometry.next())
        drawTriangles(*gl, geometry.geometry(MGeometryList::kMatrices | MGeometryList::kCulling));
    return MS::kSuccess;
}

MStatus NodeMaterial::getAvailableImages(const ShaderContext& /*context*/, const MString& /*uvSetName*/,
                                         MStringArray& imageNames)
{
    // One image, whatever UV set is asked for.
    imageNames.append(previewImageName());
    return MS::kSuccess;
}

MStatus NodeMaterial::renderImage(const ShaderContext& /*context*/, const MString& /*imageName*/, floatRegion region,
                                  RenderParameters& /*parameters*/, int& width, int& height)
{
    MGLFunctionTable* gl = glFunctions();
    const auto settings = previewSettings();
    if (!gl || !settings || !getUVTexture(previewImageName(), *settings))
        return MS::kFailure;
    // Previews are square, so the width serves for both.
    width = height = static_cast<int>(settings->width);

    const GlScope scope(*gl, MGL_CLIENT_VERTEX_ARRAY_BIT);
    bindGlTexture(*gl, *settings, MGL_REPLACE);
    const auto [left, bottom] = region[0];
    const auto [right, top] = region[1];
    gl->glBegin(MGL_QUADS);
    // Positions in the UV editor are texture coordinates, so each corner is used as both. A region
    // from -1 to 2 shows the preview three times in each direction.
    for (const auto& [x, y] : {std::pair{left, bottom}, {left, top}, {right, top}, {right, bottom}}) {
        gl->glTexCoord2f(x, y);
        gl->glVertex2f(x, y);
    }
    gl->glEnd();
    return MS::kSuccess;
}

// The counterpart for Viewport 2.0, which hands Maya's own texture to the draw manager and needs
// no GL copy.
MStatus NodeMaterial::renderImage(const ShaderContext& /*context*/, MUIDrawManager& drawManager,
                                  const MString& imageName, floatRegion region, RenderParameters& parameters,
                                  int& width, int& height)
{
    const auto [left, bottom] = region[0];
    const auto [right, top] = region[1];
    // Answered before the settings are read, so a size request renders nothing and succeeds even
    // while previews are off.
    if (left == 0 && bottom == 0 && right == 0 && top == 0) { // Maya only asks for the size
        width = height = kNominalImageSize;
        return MS::kSuccess;
    }

    const auto settings = previewSettings();
    MTexture* texture = settings ? getUVTexture(imageName, *settings) : nullptr;
    if (!texture)
        return MS::kFailure;
    width = height = static_cast<int>(settings->width);

    MPointArray corners;
    // The order suits a triangle strip: the first three corners make one triangle, and the last
    // three make the other across the shared diagonal. Going around the edge, as the quad above
    // does, would leave part of the region uncovered.
    for (const MPoint& corner : {MPoint(right, bottom), MPoint(right, top), MPoint(left, bottom), MPoint(left, top)})
        corners.append(corner);
    drawManager.setColor(parameters.baseColor);
    drawManager.setTexture(texture);
    drawManager.setTextureSampler(parameters.unfiltered ? MSamplerState::kMinMagMipPoint
                                                        : MSamplerState::kMinMagMipLinear,
                                  MSamplerState::kTexWrap);
    drawManager.setTextureMask(parameters.showAlphaMask ? MBlendState::kAlphaChannel : MBlendState::kRGBAChannels);
    // The corners are passed twice, as positions and as texture coordinates.
    drawManager.mesh(MUIDrawManager::kTriStrip, corners, nullptr, nullptr, nullptr, &corners);
    // Takes the texture off again, so that whatever the manager draws next isn't covered with it.
    drawManager.setTexture(nullptr);
    return MS::kSuccess;
}
