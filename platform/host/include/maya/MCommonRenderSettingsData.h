// The render settings that all renderers share, as MRenderUtil::getCommonRenderSettings() reads them from the scene.
#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MTime.h>

class MCommonRenderSettingsData {
public:
    enum MpathType { kRelativePath, kFullPathImage };

    bool isAnimated() const { return m_animated; }

    /// The file of one frame; a relative name lies in the project's images folder. An empty `fileFormat` stands for
    /// the scene's, and a null `layer` for the current one. No folder is made.
    MString getImageName(MpathType type, double frameNumber, const MString& sceneName, const MString& camera,
                         const MString& fileFormat, const MObject& layer) const;

    MString name; // the file name prefix, with its tokens
    unsigned imageFormat = 0;
    MString customImageFormat;
    MString customExt;
    MTime frameStart, frameEnd;
    float frameBy = 1;
    unsigned framePadding = 0;
    bool renumberFrames = false;
    float renumberStart = 1, renumberBy = 1;
    unsigned width = 0, height = 0;

private:
    friend class MRenderUtil;

    bool m_animated = false;
};
