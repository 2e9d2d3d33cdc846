#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"

#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

using namespace host;

namespace {

struct LegacyViewport {
    MHardwareRenderer renderer;
    MGLFunctionTable functions;
    MGLenum matrixMode = MGL_MODELVIEW;
    MGLuint lastTexture = 0;
};

DrawLog& drawLog()
{
    return service<DrawLog>();
}

std::string matrixStack()
{
    return service<LegacyViewport>().matrixMode == MGL_TEXTURE ? "texture matrices" : "model-view matrices";
}

void requireData(const char* function, const void* data)
{
    if (!data)
        violation(std::string(function) + " was given no data.");
}

} // namespace

MHardwareRenderer* MHardwareRenderer::theRenderer()
{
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
}

void MGLFunctionTable::glPopAttrib()
{
    drawLog().record(__func__);
    drawLog().pop("attributes");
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
}

void MGLFunctionTable::glPopMatrix()
{
    drawLog().record(__func__);
    drawLog().pop(matrixStack());
}

void MGLFunctionTable::glBegin(MGLenum mode)
{
    drawLog().record(__func__, mode);
    drawLog().push("primitives");
}

void MGLFunctionTable::glEnd()
{
    drawLog().record(__func__);
    drawLog().pop("primitives");
}

void MGLFunctionTable::glMatrixMode(MGLenum mode)
{
    drawLog().record(__func__, mode);
    service<LegacyViewport>().matrixMode = mode;
}

void MGLFunctionTable::glEnable(MGLenum capability)
{
    drawLog().record(__func__, capability);
}

void MGLFunctionTable::glScalef(MGLfloat x, MGLfloat y, MGLfloat z)
{
    drawLog().record(__func__, x, y, z);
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
}

void MGLFunctionTable::glGenTextures(MGLsizei count, MGLuint* textures)
{
    drawLog().record(__func__, count);
    for (MGLsizei i = 0; i < count; ++i)
        textures[i] = ++service<LegacyViewport>().lastTexture;
}

void MGLFunctionTable::glTexImage2D(MGLenum target, MGLint level, MGLint internalFormat, MGLsizei width,
                                    MGLsizei height, MGLint border, MGLenum format, MGLenum type, const void* pixels)
{
    control::DrawCall& call =
        drawLog().record(__func__, target, level, internalFormat, width, height, border, format, type);
    if (format != MGL_RGBA || type != MGL_UNSIGNED_BYTE)
        violation("glTexImage2D was given other pixels than RGBA bytes.");
    else if (const auto* bytes = static_cast<const unsigned char*>(pixels))
        call.pixels.assign(bytes, bytes + std::ptrdiff_t{4} * width * height);
}

void MGLFunctionTable::glVertexPointer(MGLint size, MGLenum type, MGLsizei stride, const void* data)
{
    drawLog().record(__func__, size, type, stride);
    requireData(__func__, data);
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
}
