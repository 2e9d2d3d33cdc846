#pragma once

#include <maya/MDagPath.h>
#include <maya/MMessage.h>

/// Messages about the hierarchy.
class MDagMessage : public MMessage {
public:
    /// The host does not tell the components apart, and always reports kAll.
    enum MatrixModifiedFlags { kAll = (1 << 28) - 1 };

    using MWorldMatrixModifiedFunction = void (*)(MObject& transform, MatrixModifiedFlags& modified, void* clientData);
    using MParentChildFunction = void (*)(MDagPath& child, MDagPath& parent, void* clientData);

    /// Called when any transform on the path moves. It follows the node to a new parent, and ends with the node.
    static MCallbackId addWorldMatrixModifiedCallback(const MDagPath& path, MWorldMatrixModifiedFunction function,
                                                      void* clientData = nullptr, MStatus* status = nullptr);
    static MCallbackId addParentAddedCallback(MParentChildFunction function, void* clientData = nullptr,
                                              MStatus* status = nullptr);
    /// The child's path is one that it still has, and invalid if it has none.
    static MCallbackId addParentRemovedCallback(MParentChildFunction function, void* clientData = nullptr,
                                                MStatus* status = nullptr);
};
