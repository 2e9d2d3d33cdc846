// The steps that bring a scene of an older version up to date. VersionConversion.cpp says which scenes take which.
//
// Some of the old attributes belong to no node class any more, and exist only where the scene itself adds them. A step
// passes over an object that lacks what it reads.
#pragma once

#include <maya/MPlug.h>

namespace Conversion {

// CameraSteps.cpp
void foldFStopAndIsoIntoExposure();
void renumberStereoModes();
void moveClipDepthToNearClipPlane();
void turnLensShiftIntoFilmOffset();

// EnvironmentSteps.cpp
void rescaleEnvironmentPower();
void turnSkyColorsIntoTextures();
void connectEnvironments();
void turnModelSwitchIntoDaylightModel();
void makeEnvironmentNamesUnique();

// NodeSteps.cpp
void turnSmoothSwitchIntoInterpolation();
void addFirstRampStop();
void deriveAnimationModeFromGeometryType();
void moveEdgeRoundingIntoNodes();
/// False when a slot's connection can't be read.
bool moveDisplacementSlotsIntoList();
void turnLightOpacityIntoTexture();

// SettingsSteps.cpp
void moveKernelIntoNode();
void moveRenderLayerIntoNode();
void movePassesIntoNode();
void turnShutterTimeIntoPercent();
void moveCameraEffectsIntoNodes();
void replaceRetiredImageFormats();
void keepOldVolumeBehaviour();
void keepSettingsInScene();

// What the steps share (StepTools.cpp).

/// Tells the user how writing an attribute went. `owner` is such as `camera "persp"`, and `purpose` ends a failure.
void reportWrite(const MStatus& status, const char* attribute, const MString& owner,
                 const char* purpose = "to the new value");
/// The partial path of a camera shape's transform.
MString cameraName(const MObject& camera);
/// Null after a failure.
MObject createNode(const char* typeName);
/// Does nothing if the input has a connection already.
void connect(const MPlug& source, const MPlug& input);
/// Copies a number or a text. Does nothing if either plug is null.
void copyValue(const MPlug& from, MPlug to);

} // namespace Conversion
