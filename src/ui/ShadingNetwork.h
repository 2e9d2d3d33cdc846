// What the tool commands ask of Maya to build shading networks. It goes through MEL, so that the Hypershade lists the
// new nodes and Maya chooses the plugs to connect.
#pragma once

#include <maya/MSelectionList.h>

namespace ShadingNetwork {

/// Each gives the name that the node got, which is empty after a failure. Creating a node selects it.
MString createShader(const char* type, const MString& name);
MString createTexture(const char* type, const MString& name);

/// `destination` names a node or a plug.
MStatus connect(const MString& sourceNode, const MString& destination);

/// Reports an empty selection as a failure.
bool readSelection(MSelectionList& selection);

} // namespace ShadingNetwork
