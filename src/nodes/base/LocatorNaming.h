// Gives a new plug-in locator the names a user expects: Maya makes transform1|vantorLight1, and this turns it into
// vantorLight1|vantorLightShape1.
#pragma once

class MString;

namespace LocatorNaming {

/// Watches for new nodes of a locator type, outside batch mode. Called by the type's initialize().
bool initNodeAddedCallback(const MString& typeName, unsigned typeId);

/// Called when the node types are deregistered.
void removeNodeAddedCallbacks();

} // namespace LocatorNaming
