// An MObject that can be asked whether what it refers to still exists.
#pragma once

#include <maya/MObject.h>

class MObjectHandle {
public:
    MObjectHandle() = default;
    MObjectHandle(const MObject& object) : m_object(object) {}

    /// Null once the object is gone.
    MObject object() const { return isAlive() ? m_object : MObject(); }
    const MObject& objectRef() const { return m_object; }
    bool isAlive() const;
    /// There is no undo queue to keep a deleted node alive, so this is the same as isAlive().
    bool isValid() const { return isAlive(); }
    /// Stable, but not unique.
    unsigned hashCode() const { return objectHashCode(m_object); }
    static unsigned objectHashCode(const MObject& object);

    bool operator==(const MObjectHandle& other) const { return m_object == other.m_object; }
    bool operator==(const MObject& other) const { return m_object == other; }

private:
    MObject m_object;
};
