/*
 * Records a plug-in's legacy OpenGL calls and works out the geometry they would draw. Each gl
 * method first writes itself to the DrawLog. Methods that bear on geometry then change GlGeometry,
 * which holds the model-view stack, the attribute stack, the vertex array and the collected
 * vertices. Vertices arrive through glVertex2f, glVertex3f or glDrawElements and become primitives
 * when glEnd or glDrawElements calls draw. Pushes and pops are also counted by name in the log, so
 * they have to pair up.
 */
#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"
#include "ui/drawing/GlGeometry.h"

#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

using namespace host;

namespace {

// MHardwareRenderer and MGLFunctionTable pointers handed to plug-ins point into this one service,
// so callers own nothing and must not delete them.
struct LegacyViewport {
    MHardwareRenderer renderer;
    MGLFunctionTable functions;
    MGLenum matrixMode = MGL_MODELVIEW;
    // Raised before use, so the first name handed out is 1; 0 is OpenGL's default texture.
    MGLuint lastTexture = 0;
};

DrawLog& drawLog()
{
    return service<DrawLog>();
}

GlGeometry& state()
{
    return service<GlGeometry>();
}

// Any mode other than MGL_TEXTURE is treated as model-view.
bool isModelView()
{
    return service<LegacyViewport>().matrixMode != MGL_TEXTURE;
}

// The name is worked out from the current mode at both push and pop, so a glPopMatrix matches its
// glPushMatrix only under the same matrix mode.
std::string matrixStack()
{
    return isModelView() ? "model-view matrices" : "texture matrices";
}

// Builds one matrix from an identity, with the scale on the diagonal and the translation in the
// fourth row, as Maya multiplies row vectors from the left. The new matrix goes in front of the
// current one, so the latest call acts on a vertex first: after glTranslated(5, 0, 0) and
// glScalef(2, 2, 2), the point (1, 0, 0) is scaled to 2 and then moved to 7.
void transformBy(const MVector& scale, const MVector& translation)
{
    MMatrix matrix;
    for (unsigned axis = 0; axis < 3; ++axis) {
        matrix[axis][axis] = scale[axis];
        matrix[3][axis] = translation[axis];
    }
    // Under the texture matrix mode the transform stays out of the model-view stack, so vertices
    // don't move.
    if (isModelView())
        state().modelView.back() = matrix * state().modelView.back();
}

// Hands no result back to the caller, which is why glDrawElements tests its indices again before
// reading them.
void requireData(const char* function, const void* data)
{
    if (!data)
        violation(std::string(function) + " was given no data.");
}

} // namespace

MHardwareRenderer* MHardwareRenderer::theRenderer()
{
    // Batch mode has no renderer, so callers must test for null before asking for the function
    // table.
    return instance().options().batch ? nullptr : &service<LegacyViewport>().renderer;
}

MGLFunctionTable* MHardwareRenderer::glFunctionTable() const
{
    return &service<LegacyViewport>().functions;
}

void MGLFunctionTable::glPushAttrib(MGLbitfield mask)
{
    drawLog().record(__func__, mask);
    drawLog().push("attributes");
    // The whole top entry is copied whatever the mask says; changes made from here on touch the
    // copy and vanish with glPopAttrib.
    state().attributes.push_back(state().attributes.back());
}

void MGLFunctionTable::glPopAttrib()
{
    drawLog().record(__func__);
    drawLog().pop("attributes");
    // The bottom entry stays even after one pop too many, because glEnable, glColor4f and
    // glMaterialfv write through attributes.back().
    if (state().attributes.size() > 1)
        state().attributes.pop_back();
}

void MGLFunctionTable::glPushClientAttrib(MGLbitfield mask)
{
    drawLog().record(__func__, mask);
    drawLog().push("client attributes");
}

void MGLFunctionTable::glPopClientAttrib()
{
    drawLog().record(__func__);
    drawLog().pop("client attributes");
}

void MGLFunctionTable::glPushMatrix()
{
    drawLog().record(__func__);
    drawLog().push(matrixStack());
    // Duplicates the top, so that transforms up to the matching glPopMatrix leave the outer matrix
    // as it was.
    if (isModelView())
        state().modelView.push_back(state().modelView.back());
}

void MGLFunctionTable::glPopMatrix()
{
    drawLog().record(__func__);
    drawLog().pop(matrixStack());
    // As with attributes, the last matrix is kept, since transformBy needs a top to multiply.
    if (isModelView() && state().modelView.size() > 1)
        state().modelView.pop_back();
}

void MGLFunctionTable::glBegin(MGLenum mode)
{
    drawLog().record(__func__, mode);
    drawLog().push("primitives");
    // Kept until glEnd, because primitives can be assembled only once their vertices have been
    // collected.
    state().mode = mode;
}

void MGLFunctionTable::glEnd()
{
    drawLog().record(__func__);
    drawLog().pop("primitives");
    state().draw(state().mode);
}

void MGLFunctionTable::glMatrixMode(MGLenum mode)
{
    drawLog().record(__func__, mode);
    service<LegacyViewport>().matrixMode = mode;
}

void MGLFunctionTable::glEnable(MGLenum capability)
{
    drawLog().record(__func__, capability);
    // Belongs to the top attribute entry, so glPopAttrib undoes it.
    state().attributes.back().enabled.insert(capability);
}

void MGLFunctionTable::glScalef(MGLfloat x, MGLfloat y, MGLfloat z)
{
    drawLog().record(__func__, x, y, z);
    transformBy({x, y, z}, {});
}

void MGLFunctionTable::glBindTexture(MGLenum target, MGLuint texture)
{
    drawLog().record(__func__, target, texture);
}

void MGLFunctionTable::glPixelStorei(MGLenum name, MGLint value)
{
    drawLog().record(__func__, name, value);
}

void MGLFunctionTable::glTexEnvi(MGLenum target, MGLenum name, MGLint value)
{
    drawLog().record(__func__, target, name, value);
}

void MGLFunctionTable::glTexParameteri(MGLenum target, MGLenum name, MGLint value)
{
    drawLog().record(__func__, target, name, value);
}

void MGLFunctionTable::glTexCoord2f(MGLfloat s, MGLfloat t)
{
    drawLog().record(__func__, s, t);
}

void MGLFunctionTable::glVertex2f(MGLfloat x, MGLfloat y)
{
    drawLog().record(__func__, x, y);
    state().addVertex({x, y});
}

void MGLFunctionTable::glEnableClientState(MGLenum array)
{
    drawLog().record(__func__, array);
}

void MGLFunctionTable::glDisableClientState(MGLenum array)
{
    drawLog().record(__func__, array);
}

void MGLFunctionTable::glMaterialfv(MGLenum face, MGLenum name, const MGLfloat* color)
{
    drawLog().record(__func__, face, name, color[0], color[1], color[2], color[3]);
    // The face and the name are only logged: whichever they are, the four floats replace the one
    // material of the top entry. The caller must pass at least four.
    state().attributes.back().material = {color[0], color[1], color[2], color[3]};
}

void MGLFunctionTable::glGenTextures(MGLsizei count, MGLuint* textures)
{
    drawLog().record(__func__, count);
    // Names run on across calls: asking for two and then for one gives 1, 2 and then 3. The caller
    // provides room for count names.
    for (MGLsizei i = 0; i < count; ++i)
        textures[i] = ++service<LegacyViewport>().lastTexture;
}

void MGLFunctionTable::glTexImage2D(MGLenum target, MGLint level, MGLint internalFormat, MGLsizei width,
                                    MGLsizei height, MGLint border, MGLenum format, MGLenum type, const void* pixels)
{
    // The reference is kept so that the pixels end up on the same log entry as the arguments.
    control::DrawCall& call =
        drawLog().record(__func__, target, level, internalFormat, width, height, border, format, type);
    // The copy below reads four bytes per pixel, which holds for this format and type alone. Null
    // pixels are allowed, as in OpenGL, and leave the entry without any. The size is computed in
    // ptrdiff_t because a 32768 by 32768 image has 4294967296 bytes, more than an int holds.
    if (format != MGL_RGBA || type != MGL_UNSIGNED_BYTE)
        violation("glTexImage2D was given other pixels than RGBA bytes.");
    else if (const auto* bytes = static_cast<const unsigned char*>(pixels))
        call.pixels.assign(bytes, bytes + std::ptrdiff_t{4} * width * height);
}

void MGLFunctionTable::glVertexPointer(MGLint size, MGLenum type, MGLsizei stride, const void* data)
{
    drawLog().record(__func__, size, type, stride);
    requireData(__func__, data);
    // No vertex count is known here, so the data can't be copied yet; it has to stay valid until
    // glDrawElements has read it.
    state().vertexArray = {size, type, stride, data};
}

void MGLFunctionTable::glNormalPointer(MGLenum type, MGLsizei stride, const void* data)
{
    drawLog().record(__func__, type, stride);
    requireData(__func__, data);
}

void MGLFunctionTable::glTexCoordPointer(MGLint size, MGLenum type, MGLsizei stride, const void* data)
{
    drawLog().record(__func__, size, type, stride);
    requireData(__func__, data);
}

void MGLFunctionTable::glDrawElements(MGLenum mode, MGLsizei count, MGLenum type, const void* indices)
{
    drawLog().record(__func__, mode, count, type);
    requireData(__func__, indices);
    // Indices are read as MGLuint below, so another width would be misread; nothing is drawn then.
    if (type != MGL_UNSIGNED_INT)
        return violation("glDrawElements was given other indices than unsigned ints.");
    // Without indices or a vertex array no vertex is added, though draw still runs.
    for (MGLsizei i = 0; indices && state().vertexArray.data && i < count; ++i)
        state().addVertex(state().vertexArray.at(static_cast<const MGLuint*>(indices)[i]));
    state().draw(mode);
}

void MGLFunctionTable::glDisable(MGLenum capability)
{
    drawLog().record(__func__, capability);
    state().attributes.back().enabled.erase(capability);
}

void MGLFunctionTable::glBlendFunc(MGLenum source, MGLenum destination)
{
    drawLog().record(__func__, source, destination);
}

void MGLFunctionTable::glCullFace(MGLenum face)
{
    drawLog().record(__func__, face);
}

void MGLFunctionTable::glShadeModel(MGLenum model)
{
    drawLog().record(__func__, model);
}

void MGLFunctionTable::glLineWidth(MGLfloat width)
{
    drawLog().record(__func__, width);
    // Remembered so that glGetFloatv can return it, which lets a plug-in save the width and
    // restore it later.
    state().lineWidth = width;
}

void MGLFunctionTable::glLineStipple(MGLint factor, MGLushort pattern)
{
    drawLog().record(__func__, factor, pattern);
}

void MGLFunctionTable::glGetFloatv(MGLenum name, MGLfloat* value)
{
    drawLog().record(__func__, name);
    // For other names the caller's value is left untouched.
    if (name != MGL_LINE_WIDTH)
        return violation("glGetFloatv was asked for something else than the line width.");
    *value = state().lineWidth;
}

void MGLFunctionTable::glColor4f(MGLfloat red, MGLfloat green, MGLfloat blue, MGLfloat alpha)
{
    drawLog().record(__func__, red, green, blue, alpha);
    state().attributes.back().color = {red, green, blue, alpha};
}

void MGLFunctionTable::glColorMaterial(MGLenum face, MGLenum name)
{
    drawLog().record(__func__, face, name);
}

void MGLFunctionTable::glTranslated(MGLdouble x, MGLdouble y, MGLdouble z)
{
    drawLog().record(__func__, x, y, z);
    transformBy({1, 1, 1}, {x, y, z});
}

void MGLFunctionTable::glNormal3f(MGLfloat x, MGLfloat y, MGLfloat z)
{
    drawLog().record(__func__, x, y, z);
}

void MGLFunctionTable::glVertex3f(MGLfloat x, MGLfloat y, MGLfloat z)
{
    drawLog().record(__func__, x, y, z);
    state().addVertex({x, y, z});
}
