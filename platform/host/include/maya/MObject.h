// A reference to a node, an attribute, data or a component. Two are equal when they refer to the same thing.
#pragma once

#include <maya/MFn.h>

#include <memory>

namespace host {
class Object;
}

class MObject {
public:
    MObject() = default;

    bool isNull() const { return !m_object; }
    MFn::Type apiType() const;
    bool hasFn(MFn::Type type) const;
    bool operator==(const MObject& other) const { return m_object == other.m_object; }

    static const MObject kNullObj;

    // For the host.
    explicit MObject(std::shared_ptr<host::Object> object) : m_object(std::move(object)) {}
    const std::shared_ptr<host::Object>& hostObject() const { return m_object; }

private:
    std::shared_ptr<host::Object> m_object;
};
