#pragma once

#include <maya/MStatus.h>

class MDagPath;
class MObject;
class MObjectArray;
class MPlug;
class MPlugArray;

/// Finds what animation curves drive, directly or through a unit conversion. `checkParent` includes DAG ancestors.
class MAnimUtil {
public:
    static bool isAnimated(const MObject& node, bool checkParent = false, MStatus* status = nullptr);
    static bool isAnimated(const MDagPath& path, bool checkParent = false, MStatus* status = nullptr);
    /// A compound is animated when one of its children is.
    static bool isAnimated(const MPlug& plug, bool checkParent = false, MStatus* status = nullptr);
    /// Appends to `plugs`.
    static MStatus findAnimatedPlugs(const MObject& node, MPlugArray& plugs, bool checkParent = false);
    /// Appends the plug's curves to `curves`; false if it has none.
    static bool findAnimation(const MPlug& plug, MObjectArray& curves, MStatus* status = nullptr);
};
