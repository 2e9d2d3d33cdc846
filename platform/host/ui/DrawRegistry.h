// The Viewport 2.0 overrides that plug-ins have registered, by draw classification. Get it with service<>().
#pragma once

#include <maya/MDrawRegistry.h>

#include <map>
#include <string>

namespace host {

struct DrawRegistry {
    template <class Creator>
    struct Entry {
        std::string registrantId;
        Creator creator;
    };

    std::map<std::string, Entry<MHWRender::MDrawRegistry::DrawOverrideCreator>> drawOverrides;
    std::map<std::string, Entry<MHWRender::MDrawRegistry::ShaderOverrideCreator>> shaderOverrides;
};

} // namespace host
