// Ties Viewport 2.0 overrides to the nodes whose classification holds their draw classification.
#pragma once

#include <maya/MString.h>

class MObject;

namespace MHWRender {

class MPxDrawOverride;
class MPxShaderOverride;

/// A classification takes one override, which only its registrant can withdraw. One left at unload is a fault.
class MDrawRegistry {
public:
    using DrawOverrideCreator = MPxDrawOverride* (*)(const MObject& node);
    using ShaderOverrideCreator = MPxShaderOverride* (*)(const MObject& node);

    static MStatus registerDrawOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                               DrawOverrideCreator creator);
    static MStatus deregisterDrawOverrideCreator(const MString& drawClassification, const MString& registrantId);
    static MStatus registerShaderOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                                 ShaderOverrideCreator creator);
    static MStatus deregisterShaderOverrideCreator(const MString& drawClassification, const MString& registrantId);
};

} // namespace MHWRender
