// The tagged constant that pin data carries, and the two forms in which it is stored in Maya scene files.
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <array>
#include <cstdint>
#include <iosfwd>

class MArgList;

class VantorValue {
public:
    /// Stored in scene files. The numbers up to `Last` that have no name are valid, and pass through unchanged.
    enum class ValueType : std::int32_t {
        None = 0,
        Bool = 1,
        Float = 2,
        Float2 = 3,
        Float3 = 4,
        Int = 5,
        Int2 = 6,
        Int3 = 7,
        String = 8,
        StoredTripleA = 14, // these two come from files only, and only getFloat3() reads them
        StoredTripleB = 15,
        FloatTexture = 17, // the constant of an unconnected texture pin
        RgbTexture = 18,
        Last = 77,
    };

    static constexpr const char* m_szNewLineString = "\n";
    static constexpr const char* m_szWrapString = "\n\t\t";
    static constexpr const char* m_szSpaceString = "\t";
    static constexpr const char* m_szDblQuoteString = "\"";
    static constexpr const char* m_szTypeKeyword = "t";
    static constexpr const char* m_szFloatKeyword = "f";
    static constexpr const char* m_szIntKeyWord = "i";
    static constexpr const char* m_szBoolKeyword = "b";
    static constexpr const char* m_szStringKeyword = "s";
    static constexpr const char* m_szValuesKeyword = "v";

    VantorValue() = default;
    VantorValue(const VantorValue&) = default;
    VantorValue& operator=(const VantorValue&) = default;
    virtual ~VantorValue();

    static VantorValue floatTexture(float value);
    static VantorValue rgbTexture(float red, float green, float blue);

    ValueType type() const { return m_Type; }
    bool isValid() const;
    bool isTextureConstant() const { return m_Type == ValueType::FloatTexture || m_Type == ValueType::RgbTexture; }

    /// A change of type empties the text; the numbers and the flag stay.
    bool setType(ValueType type);
    bool setNone() { return setType(ValueType::None); }

    bool setBool(bool value);
    bool setFloat(float x);
    bool setFloat2(float x, float y);
    bool setFloat3(float x, float y, float z);
    bool setInt(int x);
    bool setInt2(int x, int y);
    bool setInt3(int x, int y, int z);
    bool setString(const char* text);

    /// These keep the type, store as many components as it has, and answer false when it has none of that sort.
    bool setValue(bool value);
    bool setValue(const MString& text);
    bool setValue(float x, float y, float z);
    bool setValue(int x, int y, int z);

    /// A type that a getter does not know gives zero, false or an empty text.
    bool getBool() const;
    int getInt() const;
    float getFloat() const;
    std::array<float, 2> getFloat2() const;
    std::array<float, 3> getFloat3() const;
    MString getString() const;

    /// A failed read leaves the type None. An invalid value is not written.
    MStatus writeAscii(std::ostream& out) const;
    MStatus readAscii(const MArgList& args, unsigned& index);
    MStatus writeBinary(std::ostream& out) const;
    MStatus readBinary(std::istream& in, unsigned length);

private:
    static constexpr std::uint64_t m_ullLiveMarker = 0x3C9FA10B;

    bool readAsciiValue(const MArgList& args, unsigned& index, int depth);
    bool readAsciiGroup(const MArgList& args, unsigned& index, int depth);
    bool readBinaryValue(std::istream& in, int depth);
    bool readBinaryFields(std::istream& in);
    void adoptStoredType(std::int32_t stored);
    bool finishRead(bool succeeded);

    ValueType m_Type = ValueType::None;
    std::array<float, 3> m_aFloats{};
    std::array<std::int32_t, 3> m_aInts{};
    bool m_bFlag = false;
    MString m_sText;
    std::uint64_t m_ullMarker = m_ullLiveMarker;
};
