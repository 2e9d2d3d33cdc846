// The utilities that need neither Maya's scene nor the engine.
#include "core/Utils.h"

#include <maya/MString.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <sys/stat.h>

namespace Utils {
namespace {

constexpr std::array<std::uint64_t, 256> makeCrcTable()
{
    constexpr std::uint64_t reflectedPolynomial = 0xEDB88320;
    std::array<std::uint64_t, 256> table{};
    for (std::uint64_t byte = 0; byte < table.size(); ++byte) {
        std::uint64_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? reflectedPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}

constexpr std::string_view digits = "0123456789";

// What reads as an int, as MString::isInt() has it: an optional sign and digits, within the int range.
bool isInteger(std::string_view token)
{
    if (token.starts_with('+') && !token.starts_with("+-"))
        token.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    return error == std::errc() && end == token.data() + token.size();
}

// The digits that end a token after its first character. A sign would be left stranded, and part of a run of digits
// too long for an int names another file than the whole run: neither counts.
std::string_view numberAtEnd(std::string_view token)
{
    if (token.size() < 2)
        return {};
    const std::string_view tail = token.substr(std::max<std::size_t>(token.find_last_not_of(digits) + 1, 1));
    return isInteger(tail) ? tail : std::string_view();
}

// Removes the last dot-separated token from `name` and returns it. Empty tokens do not count.
std::string_view popToken(std::string_view& name)
{
    name = name.substr(0, name.find_last_not_of('.') + 1);
    const std::string_view token = name.substr(name.rfind('.') + 1);
    name.remove_suffix(token.size());
    return token;
}

// The characters of `name` that are its frame number; empty when it has none.
std::string_view findFrameNumber(std::string_view name)
{
    const std::string_view last = popToken(name);
    if (isInteger(last))
        return last;
    const std::string_view stem = popToken(name);
    return isInteger(stem) ? stem : numberAtEnd(stem);
}

std::string systemTempDir()
{
    const char* variable = std::getenv("TMPDIR");
    std::string path = variable && *variable ? variable : "/tmp";
    if (path.ends_with('/'))
        path.pop_back();
    return path;
}

// Judged by where the paths really lead, so that neither ".." nor a link can get out.
bool liesBelow(const std::filesystem::path& folder, const std::filesystem::path& base)
{
    std::error_code error;
    const std::filesystem::path relative = std::filesystem::relative(folder, base, error);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

void deleteRegularFiles(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (std::filesystem::is_regular_file(entry->symlink_status(error)))
            std::filesystem::remove(entry->path(), error);
    }
}

} // namespace

constinit const std::array<std::uint64_t, 256> crc_32_tab = makeCrcTable();

std::uint32_t CRC32(const char* data, std::uint64_t length)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::uint64_t i = 0; i < length; ++i)
        crc = static_cast<std::uint32_t>(crc_32_tab[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF]) ^ (crc >> 8);
    return ~crc;
}

std::int64_t timeMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void getSequenceFileName(MString& fileName, int frame, int offset)
{
    std::string name = fileName.asChar();
    const std::string_view old = findFrameNumber(name);
    if (old.empty())
        return;

    const std::int64_t number = std::int64_t{frame} + offset;
    std::string text = std::to_string(number);
    if (old.starts_with('0') && text.size() < old.size())
        text.insert(number < 0 ? 1 : 0, old.size() - text.size(), '0');
    fileName = name.replace(old.data() - name.data(), old.size(), text).c_str();
}

bool hasPaddedFrameNumber(const MString& fileName)
{
    return findFrameNumber(fileName.asChar()).starts_with('0');
}

std::string getTempDir(bool clear, const char* subPath)
{
    const std::string base = systemTempDir();
    std::string path = base;
    if (subPath && *subPath) {
        const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
        path += '/';
        path += isSeparator(*subPath) ? subPath + 1 : subPath;
        if (isSeparator(path.back()))
            path.pop_back();
    }
    mkdir(path.c_str(), 0775);
    if (clear && liesBelow(path, base + '/'))
        deleteRegularFiles(path);
    return path;
}

} // namespace Utils
