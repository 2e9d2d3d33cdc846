/*
 * Feeds lines to the engine log and checks what has been printed once idle has run.
 */
#include "render/RenderManager.h"

#include "support/HostFixture.h"

using EngineLog = HostFixture;

TEST_F(EngineLog, DropsEmptyLinesAndSingularMatrixReports)
{
    const char* const report = "Singular matrix:";
    const char* const row = "   0.000 0.000 0.000 0.000";
    // A report takes three rows at most, so the fourth prints; "other" ends the second report
    // early, so the last row prints too.
    for (const char* line : {report, row, row, row, row, "", report, row, "other", row})
        RenderManager::setEngineLogMessage(line);
    host::control::pumpIdle();
    EXPECT_EQ(takePrinted(), row + std::string("\nother\n") + row + "\n");
}
