/*
 * Holds one value whose type tag decides which of the stored floats, integers, flag or text count.
 * The typed setters set the tag and then store through a setValue() overload; the two numeric
 * overloads convert to the sort of number that the tag calls for. The getters convert on the way
 * out. Both sides rely on floatCount() and intCount(), and no type may have a count in both, or
 * the two numeric overloads would call each other without end.
 */
#include "core/VantorValue.h"

#include "core/Numbers.h"

#include <algorithm>

namespace {

using ValueType = VantorValue::ValueType;

// How many of the floats carry a value of this type.
int floatCount(ValueType type)
{
    switch (type) {
    case ValueType::Float:
    case ValueType::FloatTexture: return 1;
    case ValueType::Float2: return 2;
    case ValueType::Float3:
    case ValueType::RgbTexture: return 3;
    // The two stored triples end here with 0, so setValue() refuses them and getFloat3() has to
    // treat them on its own.
    default: return 0;
    }
}

int intCount(ValueType type)
{
    switch (type) {
    case ValueType::Int: return 1;
    case ValueType::Int2: return 2;
    case ValueType::Int3: return 3;
    default: return 0;
    }
}

// Leaves out the texture types, so getInt() and getBool() give 0 and false for them although
// floatCount() is above zero.
bool isPlainFloat(ValueType type)
{
    return type == ValueType::Float || type == ValueType::Float2 || type == ValueType::Float3;
}

} // namespace

VantorValue::~VantorValue()
{
    // The marker is set at construction, and isValid() demands that it still holds the live
    // number.
    m_ullMarker = 0;
}

VantorValue VantorValue::floatTexture(float value)
{
    VantorValue constant;
    constant.setType(ValueType::FloatTexture);
    // The type has to be set first, because setValue() stores only as many floats as the current
    // type has, here one.
    constant.setValue(value, 0.0f, 0.0f);
    return constant;
}

VantorValue VantorValue::rgbTexture(float red, float green, float blue)
{
    VantorValue constant;
    constant.setType(ValueType::RgbTexture);
    constant.setValue(red, green, blue);
    return constant;
}

bool VantorValue::isValid() const
{
    // With Last at 77, the unnamed 9 passes, while -1 and 78 do not.
    return m_ullMarker == m_ullLiveMarker && m_Type >= ValueType::None && m_Type <= ValueType::Last;
}

bool VantorValue::setType(ValueType type)
{
    if (type != m_Type) {
        m_Type = type;
        m_sText.clear();
    }
    // Always true, so that the typed setters can chain it with setValue(); judging the range is
    // left to isValid().
    return true;
}

bool VantorValue::setBool(bool value)
{
    return setType(ValueType::Bool) && setValue(value);
}

bool VantorValue::setFloat(float x)
{
    return setType(ValueType::Float) && setValue(x, 0.0f, 0.0f);
}

bool VantorValue::setFloat2(float x, float y)
{
    return setType(ValueType::Float2) && setValue(x, y, 0.0f);
}

bool VantorValue::setFloat3(float x, float y, float z)
{
    return setType(ValueType::Float3) && setValue(x, y, z);
}

bool VantorValue::setInt(int x)
{
    return setType(ValueType::Int) && setValue(x, 0, 0);
}

bool VantorValue::setInt2(int x, int y)
{
    return setType(ValueType::Int2) && setValue(x, y, 0);
}

bool VantorValue::setInt3(int x, int y, int z)
{
    return setType(ValueType::Int3) && setValue(x, y, z);
}

bool VantorValue::setString(const char* text)
{
    return setType(ValueType::String) && setValue(MString(text));
}

bool VantorValue::setValue(bool value)
{
    if (m_Type != ValueType::Bool)
        return false;
    m_bFlag = value;
    return true;
}

bool VantorValue::setValue(const MString& text)
{
    if (m_Type != ValueType::String)
        return false;
    m_sText = text;
    return true;
}

bool VantorValue::setValue(float x, float y, float z)
{
    if (intCount(m_Type) > 0)
        return setValue(saturatingInt(x), saturatingInt(y), saturatingInt(z));
    const float floats[] = {x, y, z};
    // Components beyond the count keep their old content: setFloat3(4, 5, 6) and then setFloat2(1,
    // 2) leave 1, 2, 6 in the array.
    std::copy_n(floats, floatCount(m_Type), m_aFloats.begin());
    return floatCount(m_Type) > 0;
}

bool VantorValue::setValue(int x, int y, int z)
{
    if (floatCount(m_Type) > 0)
        return setValue(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    const int ints[] = {x, y, z};
    std::copy_n(ints, intCount(m_Type), m_aInts.begin());
    return intCount(m_Type) > 0;
}

bool VantorValue::getBool() const
{
    if (m_Type == ValueType::Bool)
        return m_bFlag;
    // Floats are compared directly and not through getInt(), so 0.25 counts as true however it
    // would convert.
    return isPlainFloat(m_Type) ? m_aFloats[0] != 0.0f : getInt() != 0;
}

int VantorValue::getInt() const
{
    if (isPlainFloat(m_Type))
        return saturatingInt(m_aFloats[0]);
    return intCount(m_Type) > 0 ? m_aInts[0] : 0;
}

float VantorValue::getFloat() const
{
    // A float texture is read straight from the array, because getFloat3(), on which getFloat2()
    // rests, gives zeros for it.
    return m_Type == ValueType::FloatTexture ? m_aFloats[0] : getFloat2()[0];
}

std::array<float, 2> VantorValue::getFloat2() const
{
    // Stops the stored triples that getFloat3() would hand over, so getFloat() gives zero for them
    // too.
    if (m_Type == ValueType::StoredTripleA || m_Type == ValueType::StoredTripleB)
        return {};
    const auto floats = getFloat3();
    return {floats[0], floats[1]};
}

std::array<float, 3> VantorValue::getFloat3() const
{
    if (m_Type == ValueType::StoredTripleA || m_Type == ValueType::StoredTripleB)
        return m_aFloats;
    // Starting from zeros hides leftovers of an earlier type. An Int2 of 3 and 4 gives 3, 4, 0.
    std::array<float, 3> floats{};
    if (m_Type != ValueType::FloatTexture)
        std::copy_n(m_aFloats.begin(), floatCount(m_Type), floats.begin());
    for (int i = 0; i < intCount(m_Type); ++i)
        floats[i] = static_cast<float>(m_aInts[i]);
    return floats;
}

MString VantorValue::getString() const
{
    // True for Float3 and RgbTexture. The empty MString in front makes each + a joining of text.
    if (floatCount(m_Type) == 3)
        return MString() + double{m_aFloats[0]} + " " + double{m_aFloats[1]} + " " + double{m_aFloats[2]};
    return m_Type == ValueType::String ? m_sText : MString();
}
