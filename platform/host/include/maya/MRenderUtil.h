// Services for renderers.
#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>

class MCommonRenderSettingsData;
class MFloatMatrix;
class MString;

class MRenderUtil {
public:
    static void getCommonRenderSettings(MCommonRenderSettingsData& settings);
    /// Tells whoever started the batch render which file was written last, and how much of the job is done.
    static void sendRenderProgressInfo(const MString& imageFile, int percentDone);
    /// Evaluates a plug such as "checker1.outColor" at each UV coordinate. The host's textures are 2D and unfiltered,
    /// so the coordinates are required and the other inputs make no difference.
    static MStatus sampleShadingNetwork(const MString& shadingNodeName, int numSamples, bool useShadowMaps,
                                        bool reuseMaps, const MFloatMatrix& cameraMatrix, MFloatPointArray* points,
                                        MFloatArray* uCoords, MFloatArray* vCoords, MFloatVectorArray* normals,
                                        MFloatPointArray* refPoints, MFloatVectorArray* tangentUs,
                                        MFloatVectorArray* tangentVs, MFloatArray* filterSizes,
                                        MFloatVectorArray& resultColors, MFloatVectorArray& resultTransparencies);
};
