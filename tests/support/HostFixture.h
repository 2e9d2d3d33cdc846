// A test fixture with a fresh host, and preferences and a project in a temporary folder. A test fails if it leaves an
// error message that it did not take, or misuses the host.
#pragma once

#include <control/Faults.h>
#include <control/Host.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class HostFixture : public testing::Test {
protected:
    using Strings = std::vector<std::string>;
    using Numbers = std::vector<double>;

    void SetUp() override;
    void TearDown() override;
    /// Override to adjust the options of every start.
    virtual void configure(host::control::Options&) {}
    /// Exits the host and starts another, which finds the same folders.
    void restartHost(bool batch = false);

    // Each runs MEL, and fails the test if that fails.
    static host::control::Result mel(const std::string& script);
    static std::string melString(const std::string& script);
    static Strings melStrings(const std::string& script) { return mel(script).strings; }
    static double melNumber(const std::string& script);
    static int melInt(const std::string& script) { return static_cast<int>(melNumber(script)); }
    static Numbers melNumbers(const std::string& script) { return mel(script).numbers; }
    /// Also runs the idle work that the script sets off: live updates and script jobs.
    static void edit(const std::string& script)
    {
        mel(script);
        host::control::pumpIdle();
    }
    /// Runs MEL that must fail, and gives its error.
    static std::string melError(const std::string& script);

    // What was displayed since the last call of the same function.
    Strings takeErrors() { return take(host::control::Severity::Error); }
    Strings takeWarnings() { return take(host::control::Severity::Warning); }
    Strings takeInfos() { return take(host::control::Severity::Info); }
    std::string takePrinted();

    /// A path in the test's temporary folder, which also holds "project" and "prefs".
    std::string tempPath(const std::string& name = {}) const { return m_folder + "/" + name; }
    /// Sets a variable of the environment until the test ends.
    void setVariable(const std::string& name, const std::string& value);
    /// Writes a file there, making its folders, and gives its path.
    std::string writeFile(const std::string& name, const std::string& content) const;
    static std::string readFile(const std::string& path);

private:
    Strings take(host::control::Severity severity);

    std::string m_folder;
    std::vector<std::string> m_variables;
    std::vector<host::control::Message> m_messages;
};
