// Runs the fuzzers' seeds and past findings through their targets. A case named good-* must be taken, any other
// refused.
#include "Targets.h"

#include "support/HostFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FuzzCases : public HostFixture {
protected:
    void replay(const char* folder, bool (*target)(std::string_view))
    {
        const fs::path home = fs::current_path();
        fs::current_path(tempPath("project"));
        for (const auto& entry : fs::directory_iterator(fs::path(TEST_SOURCE_FOLDER) / "fuzz/cases" / folder)) {
            const fs::path& file = entry.path();
            SCOPED_TRACE(file);
            const bool isGood = file.filename().string().starts_with("good-");
            EXPECT_NO_THROW(EXPECT_EQ(target(readFile(file)), isGood));
        }
        fs::current_path(home);
    }
};

TEST_F(FuzzCases, AreTakenOrRefusedWithoutHarm)
{
    replay("ies", fuzz::tryIes);
    replay("value", fuzz::tryValue);
    replay("package", fuzz::tryPackage);
    replay("osl", fuzz::tryOsl);
    replay("mel", fuzz::tryMel);
    replay("scene", fuzz::tryScene);
}

} // namespace
