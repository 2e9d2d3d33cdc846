// A cursor over the existing elements of an array in a data block.
#pragma once

#include <maya/MDataHandle.h>

class MArrayDataBuilder;

class MArrayDataHandle {
public:
    /// Fails unless the handle is that of an array.
    MArrayDataHandle(const MDataHandle& array, MStatus* status = nullptr);

    unsigned elementCount(MStatus* status = nullptr) const;
    /// The logical index of the current element.
    unsigned elementIndex(MStatus* status = nullptr) const;
    MStatus next();
    MStatus jumpToElement(unsigned logicalIndex);
    MStatus jumpToArrayElement(unsigned position);

    MDataHandle inputValue(MStatus* status = nullptr);
    MDataHandle outputValue(MStatus* status = nullptr);
    MStatus setClean();
    MStatus setAllClean() { return setClean(); }

    MArrayDataBuilder builder(MStatus* status = nullptr);
    /// Makes the array hold exactly the builder's elements.
    MStatus set(const MArrayDataBuilder& builder);

private:
    MDataHandle m_array;
    std::vector<int> m_indices;
    unsigned m_position = 0;
};
