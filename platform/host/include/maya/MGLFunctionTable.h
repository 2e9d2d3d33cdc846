// OpenGL for the legacy viewport. The host has no screen, so it records the calls and the shapes that they make
// (control/Drawing.h). A draw must pop what it pushed and end what it began.
#pragma once

#include <maya/MGLdefinitions.h>

class MGLFunctionTable {
public:
    void glPushAttrib(MGLbitfield mask);
    void glPopAttrib();
    void glPushClientAttrib(MGLbitfield mask);
    void glPopClientAttrib();
    void glEnable(MGLenum capability);
    void glDisable(MGLenum capability);
    void glBlendFunc(MGLenum source, MGLenum destination);
    void glCullFace(MGLenum face);
    void glShadeModel(MGLenum model);
    void glLineWidth(MGLfloat width);
    void glLineStipple(MGLint factor, MGLushort pattern);
    /// Knows the line width only.
    void glGetFloatv(MGLenum name, MGLfloat* value);
    void glColor4f(MGLfloat red, MGLfloat green, MGLfloat blue, MGLfloat alpha);
    void glColorMaterial(MGLenum face, MGLenum name);
    void glMaterialfv(MGLenum face, MGLenum name, const MGLfloat* color);

    void glMatrixMode(MGLenum mode);
    void glPushMatrix();
    void glPopMatrix();
    void glScalef(MGLfloat x, MGLfloat y, MGLfloat z);
    void glTranslatef(MGLfloat x, MGLfloat y, MGLfloat z) { glTranslated(x, y, z); }
    void glTranslated(MGLdouble x, MGLdouble y, MGLdouble z);

    void glGenTextures(MGLsizei count, MGLuint* textures);
    void glBindTexture(MGLenum target, MGLuint texture);
    void glPixelStorei(MGLenum name, MGLint value);
    void glTexEnvi(MGLenum target, MGLenum name, MGLint value);
    void glTexParameteri(MGLenum target, MGLenum name, MGLint value);
    /// Takes RGBA bytes only.
    void glTexImage2D(MGLenum target, MGLint level, MGLint internalFormat, MGLsizei width, MGLsizei height,
                      MGLint border, MGLenum format, MGLenum type, const void* pixels);

    void glBegin(MGLenum mode);
    void glEnd();
    void glTexCoord2f(MGLfloat s, MGLfloat t);
    void glNormal3f(MGLfloat x, MGLfloat y, MGLfloat z);
    void glVertex2f(MGLfloat x, MGLfloat y);
    void glVertex3f(MGLfloat x, MGLfloat y, MGLfloat z);

    void glEnableClientState(MGLenum array);
    void glDisableClientState(MGLenum array);
    void glVertexPointer(MGLint size, MGLenum type, MGLsizei stride, const void* data);
    void glNormalPointer(MGLenum type, MGLsizei stride, const void* data);
    void glTexCoordPointer(MGLint size, MGLenum type, MGLsizei stride, const void* data);
    void glDrawElements(MGLenum mode, MGLsizei count, MGLenum type, const void* indices);
};
