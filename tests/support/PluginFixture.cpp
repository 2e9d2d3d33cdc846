/*
 * Loads the plug-in into the test host, takes it out again and checks that nothing of it stays
 * behind. TearDown and restartWithPlugin follow the same order: unload if loaded, then
 * expectNothingLeft, and only then stop or replace the host. The lookups at the end lead from a
 * Maya plug to the engine node that carries the Maya node's name.
 */
#include "support/PluginFixture.h"

#include <vantor/ApiMode.h>
#include <vantor/ApiProjectManager.h>

#include <stdexcept>

#include <dlfcn.h>

using testing::IsEmpty;

namespace {

constexpr const char* pluginName = "vantor";

bool isLibraryMapped()
{
    // RTLD_NOLOAD gives a handle only if the library is already mapped, but that handle counts as
    // a reference. Without the dlclose below, the probe itself would keep the library in memory.
    void* library = dlopen(PLUGIN_FOLDER "/vantor.so", RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

} // namespace

void UnloadedPluginFixture::TearDown()
{
    // Failures that a test has set up must end here, or they would also hit the unloading and the
    // checks below.
    host::control::clearFaults();
    engine::control::setFailures({});
    if (isPluginLoaded())
        unloadPlugin();
    expectNothingLeft();
    HostFixture::TearDown();
    // Comes last, so that misuse during the unloading and the host's own teardown counts too.
    EXPECT_THAT(engine::control::takeErrors(), IsEmpty()) << "Misuse of the engine";
}

host::control::Result UnloadedPluginFixture::load()
{
    return host::control::loadPlugin(pluginName);
}

void UnloadedPluginFixture::loadPlugin()
{
    const host::control::Result result = load();
    // The message, and takeErrors() with it, is evaluated only on failure, so errors logged by a
    // load that succeeds remain for the test to take. The assertion leaves just this function, and
    // the caller runs on.
    ASSERT_TRUE(result.ok) << result.error << testing::PrintToString(takeErrors());
    takeInfos();
}

void UnloadedPluginFixture::unloadPlugin()
{
    const host::control::Result result = host::control::unloadPlugin(pluginName, true);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(engine::control::itemsLeftAtExit(), 0u) << "Engine nodes outlived their owners";
}

void UnloadedPluginFixture::restartWithPlugin(bool batch)
{
    if (isPluginLoaded())
        unloadPlugin();
    expectNothingLeft();
    restartHost(batch);
    loadPlugin();
}

bool UnloadedPluginFixture::isPluginLoaded()
{
    // The order matters: MEL is run only if there is a host to run it.
    return host::control::isRunning() && melInt(std::string("pluginInfo -q -loaded ") + pluginName) != 0;
}

// The host itself reports a callback, task or registration that an unloaded plug-in leaves, as a violation.
void UnloadedPluginFixture::expectNothingLeft() const
{
    EXPECT_FALSE(Vantor::apiMode_Shared_isStarted());
    EXPECT_EQ(engine::control::logCallbackCount(), 0u);
    EXPECT_EQ(engine::control::observerCount(), 0u);
    EXPECT_FALSE(isLibraryMapped());
    if (host::control::isRunning()) {
        EXPECT_THAT(host::control::userEvents(), testing::Not(testing::Contains("vntRfrShdrs")));
    }
}

Vantor::ApiNode* UnloadedPluginFixture::findEngineNode(const std::string& name)
{
    Vantor::ApiItemArray items;
    Vantor::ApiProjectManager::rootNodeGraph()->findItemsByName(name.c_str(), items, true);
    // A graph can bear the name as well, so whatever is not a node is dropped before toNode(). Of
    // several nodes the first is taken.
    std::erase_if(items, [](const Vantor::ApiItem* item) { return !item->isNode(); });
    return items.empty() ? nullptr : items.front()->toNode();
}

Vantor::ApiNode& UnloadedPluginFixture::engineNode(const std::string& name)
{
    Vantor::ApiNode* node = findEngineNode(name);
    if (!node)
        throw std::runtime_error("The engine has no node named " + name);
    return *node;
}

Vantor::ApiNode& UnloadedPluginFixture::computed(const std::string& plug)
{
    // The evaluation has to come first, as it brings the engine node up to date. "noise.outTex"
    // then looks up "noise".
    mel("dgeval " + plug);
    return engineNode(plug.substr(0, plug.find('.')));
}

void PluginFixture::SetUp()
{
    UnloadedPluginFixture::SetUp();
    loadPlugin();
}
