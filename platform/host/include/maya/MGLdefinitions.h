// OpenGL's types and constants, as MGLFunctionTable takes them.
#pragma once

using MGLenum = unsigned;
using MGLbitfield = unsigned;
using MGLint = int;
using MGLuint = unsigned;
using MGLsizei = int;
using MGLfloat = float;

inline constexpr MGLbitfield MGL_CLIENT_VERTEX_ARRAY_BIT = 0x2;
inline constexpr MGLbitfield MGL_ALL_ATTRIB_BITS = 0xFFFFF;

inline constexpr MGLenum MGL_TRIANGLES = 0x0004;
inline constexpr MGLenum MGL_QUADS = 0x0007;
inline constexpr MGLenum MGL_FRONT_AND_BACK = 0x0408;
inline constexpr MGLenum MGL_LIGHTING = 0x0B50;
inline constexpr MGLenum MGL_UNPACK_ALIGNMENT = 0x0CF5;
inline constexpr MGLenum MGL_TEXTURE_2D = 0x0DE1;
inline constexpr MGLenum MGL_DIFFUSE = 0x1201;
inline constexpr MGLenum MGL_UNSIGNED_BYTE = 0x1401;
inline constexpr MGLenum MGL_UNSIGNED_INT = 0x1405;
inline constexpr MGLenum MGL_FLOAT = 0x1406;
inline constexpr MGLenum MGL_MODELVIEW = 0x1700;
inline constexpr MGLenum MGL_TEXTURE = 0x1702;
inline constexpr MGLenum MGL_RGBA = 0x1908;
inline constexpr MGLenum MGL_REPLACE = 0x1E01;
inline constexpr MGLenum MGL_MODULATE = 0x2100;
inline constexpr MGLenum MGL_TEXTURE_ENV_MODE = 0x2200;
inline constexpr MGLenum MGL_TEXTURE_ENV = 0x2300;
inline constexpr MGLenum MGL_LINEAR = 0x2601;
inline constexpr MGLenum MGL_TEXTURE_MAG_FILTER = 0x2800;
inline constexpr MGLenum MGL_TEXTURE_MIN_FILTER = 0x2801;
inline constexpr MGLenum MGL_TEXTURE_WRAP_S = 0x2802;
inline constexpr MGLenum MGL_TEXTURE_WRAP_T = 0x2803;
inline constexpr MGLenum MGL_REPEAT = 0x2901;
inline constexpr MGLenum MGL_LIGHT0 = 0x4000;
inline constexpr MGLenum MGL_RGBA8 = 0x8058;
inline constexpr MGLenum MGL_VERTEX_ARRAY = 0x8074;
inline constexpr MGLenum MGL_NORMAL_ARRAY = 0x8075;
inline constexpr MGLenum MGL_TEXTURE_COORD_ARRAY = 0x8078;
