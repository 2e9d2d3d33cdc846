// Services for renderers.
#pragma once

class MCommonRenderSettingsData;
class MString;

class MRenderUtil {
public:
    static void getCommonRenderSettings(MCommonRenderSettingsData& settings);
    /// Tells whoever started the batch render which file was written last, and how much of the job is done.
    static void sendRenderProgressInfo(const MString& imageFile, int percentDone);
};
