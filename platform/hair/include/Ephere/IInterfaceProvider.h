// How another plug-in gets at an Ornatrix node's interfaces without linking to Ornatrix.
#pragma once

#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>

#include <memory>

namespace Ephere {

class IInterfaceProvider {
public:
    using OwnedInterface = std::unique_ptr<void, void (*)(void*)>;

    /// Null unless there is an interface of that name and version. It must not be used once its node is gone.
    virtual OwnedInterface QueryInterface(const char* name, int version) = 0;

    template <class Interface>
    std::shared_ptr<Interface> GetInterface(const char* name)
    {
        return std::static_pointer_cast<Interface>(std::shared_ptr<void>(QueryInterface(name, Interface::IID)));
    }

protected:
    ~IInterfaceProvider() = default;
};

namespace Plugins::Ornatrix {

/// Null if the node has none.
inline IInterfaceProvider* GetInterfaceProvider(const MObject& node)
{
    const MPlug plug = MFnDependencyNode(node).findPlug("interfaceProvider");
    MDataHandle handle;
    if (plug.isNull() || !plug.getValue(handle))
        return nullptr;
    void* const address = handle.asAddr();
    plug.destructHandle(handle);
    return static_cast<IInterfaceProvider*>(address);
}

} // namespace Plugins::Ornatrix
} // namespace Ephere
