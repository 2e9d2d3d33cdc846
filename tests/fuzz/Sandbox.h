// Keeps a fuzzer, whose inputs may be scripts that write and delete files, inside its working directory.
#pragma once

namespace fuzz {

/// From here on the process and its children can change only what lies below the working directory. Outside it they can
/// read only the build and the system's libraries, and what the sanitizers need. Ends the process if the kernel (5.13
/// or later, with Landlock) cannot see to that.
void confineToWorkingDirectory();

} // namespace fuzz
