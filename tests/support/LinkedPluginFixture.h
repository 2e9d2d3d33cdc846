// For unit tests that call the plug-in's functions directly: the host loads the copy of the plug-in that is linked
// into the test program, so that test and host see the same classes and statics.
#pragma once

#include "core/Utils.h"
#include "support/PluginFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnPlugin.h>
#include <maya/MPlug.h>

class LinkedPluginFixture : public PluginFixture {
protected:
    host::control::Result load() override
    {
        return host::control::loadLinkedPlugin("vantor", initializePlugin, uninitializePlugin);
    }

    static MObject nodeNamed(const std::string& name) { return Utils::getObjFromName(name.c_str()); }

    /// Takes "node.attribute". Null when there is none.
    static MPlug plugNamed(const std::string& name)
    {
        const std::size_t dot = name.find('.');
        return MFnDependencyNode(nodeNamed(name.substr(0, dot))).findPlug(name.substr(dot + 1).c_str());
    }
};
