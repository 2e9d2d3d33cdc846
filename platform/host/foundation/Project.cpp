/*
 * Keeps one process-wide project folder and turns file names into full ones against it. A name has
 * its environment variables expanded first and is joined to the folder only if it is still
 * relative. Setting an empty folder goes back to following the working directory.
 */
#include "foundation/Project.h"

#include "foundation/Convert.h"

#include <maya/MFileObject.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

std::string chosenRoot;

std::string absoluteFolder(const std::string& folder)
{
    std::error_code ignored;
    // Joining an empty name adds the closing slash, and normalizing removes the dots: "/work/."
    // becomes "/work/".
    return (std::filesystem::absolute(folder, ignored) / "").lexically_normal().string();
}

} // namespace

std::string projectRoot()
{
    return chosenRoot.empty() ? absoluteFolder(".") : chosenRoot;
}

void setProjectRoot(const std::string& folder)
{
    chosenRoot = folder.empty() ? "" : absoluteFolder(folder);
}

std::string expandEnvironment(const std::string& text)
{
    const auto inName = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    std::string result;
    for (auto at = text.begin(); at != text.end();) {
        if (*at == '$') {
            const bool braced = at + 1 != text.end() && at[1] == '{';
            const auto name = at + (braced ? 2 : 1);
            const auto end = std::find_if_not(name, text.end(), inName);
            const char* value = std::getenv(std::string(name, end).c_str());
            if (value && (!braced || (end != text.end() && *end == '}'))) {
                // The value is not scanned again, so a '$' within it stays.
                result += value;
                at = end + (braced ? 1 : 0);
                continue;
            }
        }
        // Also reached for an unknown name or an unclosed brace: the '$' is copied and scanning
        // goes on behind it.
        result += *at++;
    }
    return result;
}

// The project's own name is expanded as well, as it would be when the full name is resolved again: a resolved name
// resolves to itself.
std::string resolveInProject(const std::string& fileName)
{
    const std::string expanded = expandEnvironment(fileName);
    return MFileObject::isAbsolutePath(toMString(expanded)) ? expanded : expandEnvironment(projectRoot()) + expanded;
}

} // namespace host
