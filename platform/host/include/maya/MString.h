#pragma once

#include <maya/MStatus.h>

#include <iosfwd>
#include <string>

class MStringArray;

/// Text, held as UTF-8. Positions and lengths count bytes, except where a name says otherwise.
class MString {
public:
    MString() = default;
    MString(const char* text) : m_text(text ? text : "") {}
    MString(const char* text, int length) { set(text, length); }
    MString(const wchar_t* text);

    MStatus set(const char* text);
    MStatus set(const char* text, int length);
    MStatus set(double value);
    MStatus set(double value, int precision);
    MStatus setUTF8(const char* text) { return set(text); }
    MStatus setWChar(const wchar_t* text);
    void clear() { m_text.clear(); }

    MString& operator=(double value);
    MString& operator+=(const MString& other);
    MString& operator+=(const char* text);
    /// Numbers are appended in their shortest form: 3.0 gives "3".
    MString& operator+=(double value);
    MString& operator+=(float value);
    MString& operator+=(int value);
    MString& operator+=(unsigned value);
    MString operator+(const MString& other) const;
    MString operator+(const char* text) const;
    MString operator+(double value) const;
    friend MString operator+(const char* left, const MString& right) { return MString(left) + right; }

    bool operator==(const MString& other) const { return m_text == other.m_text; }
    bool operator==(const char* text) const { return m_text == (text ? text : ""); }

    const char* asChar() const { return m_text.c_str(); }
    const char* asChar(int& length) const;
    const char* asUTF8() const { return m_text.c_str(); }
    /// Valid until this thread has called asWChar() a few more times.
    const wchar_t* asWChar() const;
    unsigned length() const { return static_cast<unsigned>(m_text.size()); }
    unsigned numChars() const;

    /// The first or last position, or -1.
    int index(char character) const;
    int rindex(char character) const;
    int indexW(const MString& text) const;
    int rindexW(const MString& text) const;
    /// Both ends are included.
    MString substring(int start, int end) const;
    MString substringW(int start, int end) const;
    /// Appends the pieces between the separators to `pieces`; empty pieces are dropped.
    MStatus split(char separator, MStringArray& pieces) const;
    MStatus substitute(const MString& from, const MString& to);
    MString& toLowerCase();
    MString& toUpperCase();
    /// Becomes `pattern` with ^1s, ^2s... replaced. Fails when a marker has no argument.
    MStatus format(const MString& pattern, const MStringArray& arguments);
    MStatus format(const MString& pattern, const MString& first, const MString& second = {}, const MString& third = {},
                   const MString& fourth = {}, const MString& fifth = {});

    bool isInt() const;
    bool isUnsigned() const;
    bool isFloat() const { return isDouble(); }
    bool isDouble() const;
    int asInt() const;
    short asShort() const { return static_cast<short>(asInt()); }
    unsigned asUnsigned() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;

private:
    std::string m_text;
};

std::ostream& operator<<(std::ostream& stream, const MString& text);
