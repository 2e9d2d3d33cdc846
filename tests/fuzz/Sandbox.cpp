/*
 * Confines the process with Landlock: a ruleset names the file rights it governs, each allowed
 * folder gets some of them back, and the last call puts the rules in force.
 */
#include "Sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// MAKE_SYM is the highest right of Landlock's first version, so shifting it once and subtracting
// one sets its bit and all below it.
constexpr std::uint64_t everything = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
constexpr std::uint64_t reading = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;

constexpr std::pair<const char*, std::uint64_t> allowed[] = {
    {".", everything & ~LANDLOCK_ACCESS_FS_EXECUTE},
    {BUILD_FOLDER, reading},
    {"/usr/lib", reading | LANDLOCK_ACCESS_FS_EXECUTE}, // the symbolizer lives there
    {"/proc/self", reading},
};

long checked(long result)
{
    if (result < 0) {
        std::perror("The fuzzer cannot confine itself with Landlock");
        // Ending the process here lets callers use the result without a test.
        _exit(EXIT_FAILURE);
    }
    return result;
}

} // namespace

void fuzz::confineToWorkingDirectory()
{
    const landlock_ruleset_attr handled{.handled_access_fs = everything};
    const long rules = checked(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    // The folders stay open: the kernel would forget a rule for /proc/self along with its entry.
    for (const auto& [folder, access] : allowed) {
        const landlock_path_beneath_attr rule{access, static_cast<int>(checked(open(folder, O_PATH | O_CLOEXEC)))};
        checked(syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0));
    }
    // The kernel refuses the next call to an unprivileged process that has not given up gaining
    // privileges.
    checked(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0));
    checked(syscall(SYS_landlock_restrict_self, rules, 0));
}
