// A node's values in one context, as its compute() sees them.
#pragma once

#include <maya/MArrayDataHandle.h>
#include <maya/MPlug.h>

namespace host {
// A declaration is enough, because this header handles the block only by reference and through a
// shared pointer.
struct Block;
}

class MDataBlock {
public:
    /// Evaluates first.
    MDataHandle inputValue(const MPlug& plug, MStatus* status = nullptr);
    MDataHandle inputValue(const MObject& attribute, MStatus* status = nullptr);
    /// Evaluates nothing.
    MDataHandle outputValue(const MPlug& plug, MStatus* status = nullptr);
    MDataHandle outputValue(const MObject& attribute, MStatus* status = nullptr);
    // Arrays come back as an array handle, a separate type from the single-value handle of
    // inputValue().
    MArrayDataHandle inputArrayValue(const MPlug& plug, MStatus* status = nullptr);
    MArrayDataHandle inputArrayValue(const MObject& attribute, MStatus* status = nullptr);
    MArrayDataHandle outputArrayValue(const MPlug& plug, MStatus* status = nullptr);
    MArrayDataHandle outputArrayValue(const MObject& attribute, MStatus* status = nullptr);

    MStatus setClean(const MPlug& plug);
    MStatus setClean(const MObject& attribute);
    bool isClean(const MPlug& plug) const;
    bool isClean(const MObject& attribute, MStatus* status = nullptr) const;
    MDGContext context(MStatus* status = nullptr) const;

    // For the host.
    explicit MDataBlock(const host::Block& block);

private:
    // Has no status parameter, so a caller can judge a failure only from the plug that it gets
    // back.
    MPlug plugOf(const MObject& attribute) const;

    // Copying the data block copies only this pointer, so both copies refer to the same host block
    // and keep it alive.
    std::shared_ptr<const host::Block> m_block;
};
