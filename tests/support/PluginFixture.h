// Test fixtures around the real plug-in. At the end of a test they unload it, and fail on an error that the test did
// not take, a misuse of the host or the engine, or anything left behind.
#pragma once

#include "support/HostFixture.h"

#include <control/EngineControl.h>
#include <gmock/gmock.h>
#include <vantor/ApiNodeGraph.h>

/// An interactive host in which the test loads the plug-in itself.
class UnloadedPluginFixture : public HostFixture {
protected:
    void TearDown() override;

    /// Fails the test if the load fails. Drops the load's information lines.
    void loadPlugin();
    /// Deletes the plug-in's nodes and unloads it. It can't be loaded again before restartHost().
    void unloadPlugin();
    /// Unloads, checks what is left, and loads the plug-in into a fresh host that finds the same folders.
    void restartWithPlugin(bool batch = false);
    static bool isPluginLoaded();
    void expectNothingLeft() const;

    /// The engine node of that name anywhere below the root graph. Null if there is none.
    static Vantor::ApiNode* findEngineNode(const std::string& name);
    /// The same for a node that must exist: ends the test if it does not.
    static Vantor::ApiNode& engineNode(const std::string& name);
    /// Computes a plug such as "noise.outTex", and gives the engine node named after its Maya node.
    static Vantor::ApiNode& computed(const std::string& plug);

    virtual host::control::Result load();
};

/// The plug-in, loaded into an interactive host.
class PluginFixture : public UnloadedPluginFixture {
protected:
    void SetUp() override;
};

/// The plug-in, loaded into a host in batch mode.
class BatchPluginFixture : public PluginFixture {
protected:
    void configure(host::control::Options& options) override { options.batch = true; }
};
