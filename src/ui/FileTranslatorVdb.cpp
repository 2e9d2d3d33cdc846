/*
 * Recognises a VDB file by its name alone, and imports it by creating a volume node and storing
 * the path in its file attribute. No voxels are read here.
 */
#include "ui/FileTranslatorVdb.h"

#include "core/Mel.h"
#include "core/Utils.h"
#include "nodes/lights/NodeVolume.h"

MPxFileTranslator::MFileKind FileTranslatorVdb::identifyFile(const MFileObject& file, const char* /*buffer*/,
                                                             short /*size*/) const
{
    // The comparison is case-sensitive: `smoke.vdb` is accepted, `smoke.VDB` is not.
    const std::string name = file.name().asChar();
    return name.ends_with(".vdb") && name != ".vdb" ? kIsMyFileType : kNotMyFileType;
}

MStatus FileTranslatorVdb::reader(const MFileObject& file, const MString& /*options*/, FileAccessMode /*mode*/)
{
    const MString path = file.fullName();
    MString name;
    if (!runMel("createNode vantorVolume;", name) || name.length() == 0 || path.length() == 0)
        return MS::kFailure;

    MPlug plug(Utils::getObjFromName(name), NodeVolume::m_File);
    const MStatus status = plug.setString(path);
    // Locking has to come last, because a locked plug refuses setString.
    if (status)
        plug.setLocked(true);
    return status;
}
