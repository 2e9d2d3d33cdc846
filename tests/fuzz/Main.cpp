// libFuzzer's way in. The build names the target.
#include "Sandbox.h"
#include "Targets.h"

#include <cstdint>

// Before any library can start a thread, which would stay free and keep the leak checker out.
[[gnu::used, gnu::section(".preinit_array")]] static void (*const confine)() = fuzz::confineToWorkingDirectory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
