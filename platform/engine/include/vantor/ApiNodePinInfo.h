// The descriptions of a node type and of an input pin.
#pragma once

#include <vantor/Values.h>

#include <string>

namespace Vantor {

struct ApiNodeInfo {
    NodeType type = Type::None;
    NodePinType outType = PinType::None;
    std::string name;
};

struct ApiBoolPinInfo {
    bool defaultValue = false;
};

template <class T>
struct ApiNumberPinInfo {
    int dimCount = 1;
    bool isColor = false;
    T minValue{}; ///< of every component
    T maxValue{};
    Vec3<T> defaultValue;
};

struct ApiEnumPinInfo {
    struct Entry {
        int value = 0;
        std::string label;
    };

    int defaultValue = 0;
    std::vector<Entry> entries;
};

struct ApiStringPinInfo {
    bool isFile = false;
    std::string defaultValue;
};

/// Of the typed descriptions, only the one for `type` has a meaning.
struct ApiNodePinInfo {
    PinId id = Pin::Dynamic;
    NodePinType type = PinType::None;
    std::string name;
    std::string label;

    /// The node type that holds a constant for this pin.
    NodeType defaultNodeType = Type::None;

    ApiBoolPinInfo boolInfo;
    ApiNumberPinInfo<float> floatInfo;
    ApiNumberPinInfo<int> intInfo;
    ApiEnumPinInfo enumInfo;
    ApiStringPinInfo stringInfo;
};

} // namespace Vantor
