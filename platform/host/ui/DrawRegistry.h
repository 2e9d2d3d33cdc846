// The Viewport 2.0 overrides that plug-ins have registered, by draw classification. Get it with service<>().
#pragma once

#include <maya/MDrawRegistry.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

struct DrawRegistry {
    template <class Creator>
    struct Entry {
        std::string registrantId;
        Creator creator;
    };

    std::map<std::string, Entry<MHWRender::MDrawRegistry::DrawOverrideCreator>> drawOverrides;
    std::map<std::string, Entry<MHWRender::MDrawRegistry::ShaderOverrideCreator>> shaderOverrides;

    /// Forgets the overrides whose code is about to go, and gives their classifications.
    std::vector<std::string> dropCreators(const std::function<bool(const void*)>& isGone);
};

} // namespace host
