// The items that exist for as long as the engine runs, and the folder of the local database.
#pragma once

#include <vantor/ApiNodeGraph.h>

namespace Vantor {

class ApiProjectManager {
public:
    static ApiRootNodeGraph* rootNodeGraph();
    static ApiItem* applicationPreferences();
    static ApiItem* projectSettings();
};

class ApiLocalDB {
public:
    /// With `create`, a missing folder is made; false when that fails.
    static bool setRootDirectory(const char* path, bool create);
    static std::string rootDirectory();
};

} // namespace Vantor

/// Writes the project's root graph to a file as text. For programs that find the engine with `dlsym` and don't link it.
extern "C" bool vantorSaveRootGraph(const char* path);
