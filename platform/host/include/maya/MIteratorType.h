// The kinds of node that an iterator visits.
#pragma once

#include <maya/MFn.h>
#include <maya/MIntArray.h>

class MIteratorType {
public:
    enum objFilterType { kMObject, kMDagPathObject, kMPlugObject };

    MIteratorType(MStatus* status = nullptr) { succeed(status); }

    void setFilterType(MFn::Type type, MStatus* status = nullptr) { setFilterList(MIntArray(1, type), status); }
    void setFilterList(const MIntArray& types, MStatus* status = nullptr)
    {
        m_types = types;
        succeed(status);
    }
    void setObjectType(objFilterType type, MStatus* status = nullptr)
    {
        m_objectType = type;
        succeed(status);
    }

    MStatus getFilterList(MIntArray& types) const { return types.copy(m_types); }
    objFilterType getObjectType() const { return m_objectType; }

private:
    static void succeed(MStatus* status)
    {
        if (status)
            status->clear();
    }

    MIntArray m_types;
    objFilterType m_objectType = kMObject;
};
