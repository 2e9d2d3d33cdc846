// Lets Maya's Import command bring in an OpenVDB file, as a new volume node that stays bound to it.
#pragma once

#include <maya/MPxFileTranslator.h>

class FileTranslatorVdb : public MPxFileTranslator {
public:
    static void* creator() { return static_cast<MPxFileTranslator*>(new FileTranslatorVdb); }

    bool haveReadMethod() const override { return true; }
    bool haveReferenceMethod() const override { return false; }
    bool canBeOpened() const override { return false; }
    MString defaultExtension() const override { return "vdb"; }
    MString filter() const override { return "*.vdb"; }

    MFileKind identifyFile(const MFileObject& file, const char* buffer, short size) const override;
    MStatus reader(const MFileObject& file, const MString& options, FileAccessMode mode) override;
};
