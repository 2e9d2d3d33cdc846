// What an MObject refers to: a node, an attribute, a piece of data or a component.
#pragma once

#include <maya/MFn.h>

#include <memory>

namespace host {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    virtual MFn::Type apiType() const = 0;
    virtual bool hasFn(MFn::Type type) const { return type == apiType() || type == MFn::kBase; }
    virtual bool alive() const { return true; }
};

} // namespace host
