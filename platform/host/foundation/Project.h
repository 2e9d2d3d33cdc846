#pragma once

// The current project's folder, against which relative file names resolve.

#include <string>

namespace host {

/// Absolute, and ends with a slash. The working directory until a project is set.
std::string projectRoot();
void setProjectRoot(const std::string& folder);

/// Replaces $NAME and ${NAME} by the environment's value; unknown names stay.
std::string expandEnvironment(const std::string& text);
/// Expands the environment and puts a relative name into the project, whose folder is expanded too.
std::string resolveInProject(const std::string& fileName);

} // namespace host
