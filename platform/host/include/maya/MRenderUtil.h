// Services for renderers.
#pragma once

class MString;

class MRenderUtil {
public:
    /// Tells whoever started the batch render which file was written last, and how much of the job is done.
    static void sendRenderProgressInfo(const MString& imageFile, int percentDone);
};
