// Brings the engine's log to Maya's script editor.
#include "render/RenderManager.h"

#include "core/Mel.h"

#include <string_view>

namespace {

// The engine reports every object that is scaled to nothing, with its matrix; a scene may hide thousands that way.
bool isSingularMatrixReport(std::string_view line)
{
    constexpr int rowsInReport = 3;
    static int cSingularMatrixMessageActive = 0; // the rows still to drop; only the log thread touches it

    if (line == "Singular matrix:") {
        cSingularMatrixMessageActive = rowsInReport;
        return true;
    }
    const bool isRow = cSingularMatrixMessageActive > 0 && line == "   0.000 0.000 0.000 0.000";
    cSingularMatrixMessageActive = isRow ? cSingularMatrixMessageActive - 1 : 0;
    return isRow;
}

} // namespace

bool RenderManager::setEngineLogMessage(const char* text)
{
    if (!isSingularMatrixReport(text) && *text)
        runMelOnIdle("print(" + melQuote(MString(text) + "\n") + ")");
    return true;
}
