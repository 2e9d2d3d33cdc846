// Objects, handles, identifiers and contexts: the small value classes.
#include "graph/Api.h"

#include <maya/MFnBase.h>
#include <maya/MObjectHandle.h>
#include <maya/MUuid.h>

#include <charconv>
#include <random>

using namespace host;

const MObject MObject::kNullObj;
MDGContext MDGContext::fsNormal;

MFn::Type MObject::apiType() const
{
    return m_object && m_object->alive() ? m_object->apiType() : MFn::kInvalid;
}

bool MObject::hasFn(MFn::Type type) const
{
    return m_object && m_object->alive() && m_object->hasFn(type);
}

bool MObjectHandle::isAlive() const
{
    return !m_object.isNull() && m_object.hostObject()->alive();
}

unsigned MObjectHandle::objectHashCode(const MObject& object)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object.hostObject().get()) / alignof(void*));
}

MObject MFnBase::object(MStatus* status) const
{
    succeedIf(!m_object.isNull(), status);
    return m_object;
}

MStatus MFnBase::setObject(const MObject& object)
{
    toNode(object); // records the use of a deleted node
    m_object = hasObj(object) ? object : MObject();
    return m_object.isNull() ? MS::kInvalidParameter : MS::kSuccess;
}

void MFnBase::attach(const MObject& object, MStatus* status)
{
    report(status, setObject(object));
}

bool MDGContext::isNormal(MStatus* status) const
{
    report(status, MS::kSuccess);
    return m_isNormal;
}

MStatus MDGContext::getTime(MTime& time) const
{
    if (m_isNormal)
        return MS::kFailure;
    time = m_time;
    return MS::kSuccess;
}

MUuid::MUuid(const unsigned char* bytes)
{
    std::copy_n(bytes, m_bytes.size(), m_bytes.begin());
}

MUuid::MUuid(const MString& text, MStatus* status)
{
    std::string digits = toStd(text);
    std::erase(digits, '-');
    bool parsed = digits.size() == 2 * m_bytes.size();
    for (std::size_t i = 0; parsed && i < m_bytes.size(); ++i) {
        const char* pair = &digits[2 * i];
        parsed = std::from_chars(pair, pair + 2, m_bytes[i], 16).ptr == pair + 2;
    }
    if (!succeedIf(parsed, status, MS::kInvalidParameter))
        m_bytes = {};
}

void MUuid::generate()
{
    thread_local std::mt19937_64 random{(std::uint64_t{std::random_device()()} << 32) | std::random_device()()};
    for (unsigned char& byte : m_bytes)
        byte = static_cast<unsigned char>(random());
    // Version 4, variant 1.
    m_bytes[6] = (m_bytes[6] & 0x0F) | 0x40;
    m_bytes[8] = (m_bytes[8] & 0x3F) | 0x80;
}

void MUuid::get(unsigned char* bytes) const
{
    std::copy(m_bytes.begin(), m_bytes.end(), bytes);
}

MString MUuid::asString() const
{
    constexpr const char* hex = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += {hex[m_bytes[i] >> 4], hex[m_bytes[i] & 0x0F]};
    }
    return toMString(text);
}
