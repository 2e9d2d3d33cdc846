// Adds elements to an array of a data block and removes them. MArrayDataHandle::set completes the change.
#pragma once

#include <maya/MArrayDataHandle.h>

class MDataBlock;

class MArrayDataBuilder {
public:
    /// Starts with no elements.
    MArrayDataBuilder(MDataBlock* block, const MObject& attribute, unsigned expectedCount, MStatus* status = nullptr);

    MDataHandle addElement(unsigned logicalIndex, MStatus* status = nullptr);
    MDataHandle addLast(MStatus* status = nullptr);
    MStatus removeElement(unsigned logicalIndex);
    unsigned elementCount(MStatus* status = nullptr) const;

private:
    friend class MArrayDataHandle;
    MArrayDataBuilder(MDataHandle array, std::vector<int> indices);

    MDataHandle m_array;
    std::vector<int> m_indices; // ascending
};
