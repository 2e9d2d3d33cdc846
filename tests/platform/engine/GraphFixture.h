// A running engine for one test. The test fails if it leaves an engine error that it did not expect.
#pragma once

#include <control/EngineControl.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiProjectManager.h>

#include <gmock/gmock.h>

#include <filesystem>

// The engine runs from SetUp to TearDown, so a test starts with a root graph and may exit or
// restart the engine itself in between.
class GraphFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        root = Vantor::ApiProjectManager::rootNodeGraph();
    }

    void TearDown() override
    {
        // A test may already have shut the engine down, and then there is nothing left to exit.
        if (Vantor::apiMode_Shared_isStarted())
            Vantor::apiMode_Shared_exit(nullptr);
        // Injected failures are cleared here so that they don't reach the next test.
        engine::control::setFailures({});
        // Errors that a test claimed through expectError are already taken, so what remains here
        // was not expected.
        EXPECT_THAT(engine::control::takeErrors(), testing::IsEmpty());
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder);
    }

    static bool start() { return Vantor::apiMode_Shared_start("TEST", false, nullptr, nullptr, nullptr, true); }

    Vantor::ApiNode* make(Vantor::NodeType type, const char* name = "", Vantor::ApiNodeGraph* graph = nullptr) const
    {
        Vantor::ApiNode* node = Vantor::ApiNode::create(type, graph ? graph : root, true);
        node->setName(name);
        return node;
    }

    // Demands exactly one pending error and takes it, so TearDown won't see it. Two errors fail
    // the check even if both contain the part.
    static void expectError(const std::string& part)
    {
        EXPECT_THAT(engine::control::takeErrors(), testing::ElementsAre(testing::HasSubstr(part)));
    }

    static Vantor::ApiTimeSampling samplingAt(std::vector<float> times)
    {
        Vantor::ApiTimeSampling sampling;
        sampling.times = std::move(times);
        return sampling;
    }

    /// A folder that lasts until the test ends.
    const std::string& folder()
    {
        if (m_Folder.empty()) {
            std::string pattern = testing::TempDir() + "vantor-graph-XXXXXX";
            // mkdtemp writes the final name over the X characters, so it needs a buffer that may
            // be changed. Later calls reuse the folder.
            m_Folder = mkdtemp(pattern.data());
        }
        return m_Folder;
    }

    Vantor::ApiRootNodeGraph* root = nullptr;

private:
    std::string m_Folder;
};
