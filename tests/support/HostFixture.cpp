/*
 * Runs each test against its own host process state, with preferences and a project in a temporary
 * folder that is removed at the end. Setting up makes the folders and starts the host, and a
 * restart stops it and starts another on the same folders. The MEL helpers run a script and turn
 * an unexpected outcome into a test failure, but still return a value so that the test goes on.
 * Messages are drained from the host into a list kept by the fixture, from which each kind is
 * taken separately. Whatever errors remain there when the test ends make it fail.
 */
#include "support/HostFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace control = host::control;
namespace fs = std::filesystem;

void HostFixture::SetUp()
{
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string. On failure
    // the assertion returns with the folder's name still empty, and the cleanup then skips the
    // removal.
    std::string pattern = (fs::temp_directory_path() / "vantor-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    fs::create_directory(tempPath("project"));
    fs::create_directory(tempPath("prefs"));
    restartHost();
}

void HostFixture::TearDown()
{
    // Injected faults go first, so that they cannot disturb the exit. The messages are collected
    // after the stop, so errors raised while exiting count as well.
    control::clearFaults();
    control::stop();
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "Unexpected error: " << error;
    for (const std::string& violation : control::takeViolations())
        ADD_FAILURE() << "Misuse of the host: " << violation;
    if (!m_folder.empty())
        fs::remove_all(m_folder);
    for (const std::string& name : m_variables)
        unsetenv(name.c_str());
}

void HostFixture::setVariable(const std::string& name, const std::string& value)
{
    // The cleanup unsets the variable instead of restoring a value, which is right only if it was
    // not set before.
    ASSERT_EQ(std::getenv(name.c_str()), nullptr) << name << " is set already";
    setenv(name.c_str(), value.c_str(), 1);
    m_variables.push_back(name);
}

void HostFixture::restartHost(bool batch)
{
    control::stop();
    control::Options options{.batch = batch,
                             .preferencesFolder = tempPath("prefs"),
                             .projectFolder = tempPath("project"),
                             .pluginFolders = {PLUGIN_FOLDER, TEST_PLUGIN_FOLDER}};
    // Runs after the defaults are filled in, so an override can change any of them for this start.
    configure(options);
    control::start(options);
}

control::Result HostFixture::mel(const std::string& script)
{
    control::Result result = control::runMel(script);
    EXPECT_TRUE(result.ok) << result.error << "\nin: " << script;
    return result;
}

std::string HostFixture::melString(const std::string& script)
{
    const Strings strings = melStrings(script);
    EXPECT_LE(strings.size(), 1u) << "Several results from: " << script;
    return strings.empty() ? std::string() : strings.front();
}

double HostFixture::melNumber(const std::string& script)
{
    const Numbers numbers = melNumbers(script);
    EXPECT_EQ(numbers.size(), 1u) << "Not one number from: " << script;
    // The failed expectation does not stop the test, so an empty result needs a value of its own:
    // 0.
    return numbers.empty() ? 0 : numbers.front();
}

std::string HostFixture::melError(const std::string& script)
{
    const control::Result result = control::runMel(script);
    EXPECT_FALSE(result.ok) << "No error from: " << script;
    return result.error;
}

std::string HostFixture::takePrinted()
{
    std::string printed;
    for (const std::string& piece : take(control::Severity::Print))
        printed += piece;
    return printed;
}

std::string HostFixture::writeFile(const std::string& name, const std::string& content) const
{
    const fs::path path = tempPath(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

std::string HostFixture::readFile(const std::string& path)
{
    std::ostringstream content;
    // The temporary stream lives until the end of this statement, long enough to be copied. A
    // missing or empty file gives an empty string.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

HostFixture::Strings HostFixture::take(control::Severity severity)
{
    // Taking messages empties the host's list, so those of other kinds are kept here. After one
    // warning and one error, takeWarnings gives the warning and leaves the error for takeErrors.
    for (control::Message& message : control::takeMessages())
        m_messages.push_back(std::move(message));
    Strings taken;
    for (const control::Message& message : m_messages)
        if (message.severity == severity)
            taken.push_back(message.text);
    std::erase_if(m_messages, [&](const control::Message& message) { return message.severity == severity; });
    return taken;
}
