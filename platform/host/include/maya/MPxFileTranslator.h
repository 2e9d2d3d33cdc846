// The base of a plug-in's file formats.
#pragma once

#include <maya/MFileObject.h>

class MPxFileTranslator {
public:
    enum MFileKind { kIsMyFileType, kCouldBeMyFileType, kNotMyFileType };
    enum FileAccessMode {
        kUnknownAccessMode,
        kOpenAccessMode,
        kReferenceAccessMode,
        kImportAccessMode,
        kSaveAccessMode,
        kExportAccessMode,
        kExportActiveAccessMode
    };

    virtual ~MPxFileTranslator() = default;

    virtual MStatus reader(const MFileObject&, const MString& /*options*/, FileAccessMode) { return MS::kFailure; }
    virtual MStatus writer(const MFileObject&, const MString& /*options*/, FileAccessMode) { return MS::kFailure; }
    virtual bool haveReadMethod() const { return false; }
    virtual bool haveWriteMethod() const { return false; }
    virtual bool haveReferenceMethod() const { return false; }
    virtual bool canBeOpened() const { return false; }
    virtual MString defaultExtension() const { return ""; }
    virtual MString filter() const { return "*.*"; }
    /// `buffer` holds the first `size` bytes of the file.
    virtual MFileKind identifyFile(const MFileObject&, const char* /*buffer*/, short /*size*/) const
    {
        return kNotMyFileType;
    }
};
