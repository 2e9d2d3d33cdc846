/*
 * Splits a file name at its last slash and works out which file it stands for. The setters store
 * the parts as text without looking at the disk; the expanded and resolved forms are computed from
 * them on each call and not kept.
 */
#include "foundation/Convert.h"
#include "foundation/Project.h"

#include <maya/MFileObject.h>

#include <cctype>
#include <unistd.h>

using namespace host;

namespace {

MString folderOf(const MString& fullName)
{
    // The end is inclusive, so the slash stays: "/a/b.ma" gives "/a/". Without a slash rindex
    // returns -1 and the range is empty.
    return fullName.substring(0, fullName.rindex('/'));
}

MString nameOf(const MString& fullName)
{
    // Without a slash the start is -1 + 1 = 0, which takes the whole text; substring cuts the end
    // to fit.
    return fullName.substring(fullName.rindex('/') + 1, static_cast<int>(fullName.length()));
}

} // namespace

MStatus MFileObject::setRawFullName(const MString& fullName)
{
    m_path = folderOf(fullName);
    m_name = nameOf(fullName);
    return MS::kSuccess;
}

MStatus MFileObject::setRawPath(const MString& path)
{
    // A path that is empty or ends in a slash is kept; others get one, so that a name can follow
    // directly.
    m_path = nameOf(path).length() == 0 ? path : path + "/";
    return MS::kSuccess;
}

MStatus MFileObject::setRawName(const MString& name)
{
    m_name = name;
    return MS::kSuccess;
}

MString MFileObject::expandedFullName() const
{
    return toMString(expandEnvironment(toStd(rawFullName())));
}

MString MFileObject::resolvedName() const
{
    return nameOf(resolvedFullName());
}

MString MFileObject::resolvedPath() const
{
    return folderOf(resolvedFullName());
}

MString MFileObject::resolvedFullName() const
{
    const std::string raw = toStd(rawFullName());
    return raw.empty() ? MString() : toMString(resolveInProject(raw));
}

bool MFileObject::exists() const
{
    // Tests for existence alone, so a folder counts too.
    return access(resolvedFullName().asChar(), F_OK) == 0;
}

bool MFileObject::isAbsolutePath(const MString& fileName)
{
    // Scenes travel between systems, so "C:/..." counts as well.
    const char* text = fileName.asChar();
    // The tests run left to right and stop early, which keeps short names from being read past
    // their terminator. "C:a" does not count as absolute.
    const bool drive = std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
    return text[0] == '/' || (drive && (text[2] == '/' || text[2] == '\\'));
}
