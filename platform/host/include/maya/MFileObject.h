#pragma once

#include <maya/MString.h>

/// A file name split into folder and name. The raw forms are what was set. The resolved forms have environment
/// variables expanded and, when relative, lie in the current project.
class MFileObject {
public:
    MStatus setRawFullName(const MString& fullName);
    MStatus setRawPath(const MString& path);
    MStatus setRawName(const MString& name);

    MString rawName() const { return m_name; }
    /// Folders end with a slash.
    MString rawPath() const { return m_path; }
    MString rawFullName() const { return m_path + m_name; }
    MString expandedFullName() const;

    MString resolvedName() const;
    MString resolvedPath() const;
    MString resolvedFullName() const;
    MString name() const { return resolvedName(); }
    MString path() const { return resolvedPath(); }
    MString fullName() const { return resolvedFullName(); }

    bool exists() const;
    static bool isAbsolutePath(const MString& fileName);

private:
    MString m_path, m_name;
};
