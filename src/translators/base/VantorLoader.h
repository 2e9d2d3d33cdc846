// Writes what a translator has sampled into attributes of engine nodes.
#pragma once

// TODO(loader): the loading functions
class VantorLoader {
public:
    virtual ~VantorLoader() = default;
};
