/*
 * Turns the text tables of node types into NodeTable objects, once per process. Each line becomes
 * a row of two names and a map of words, and the "group", "node" and "use" lines decide where the
 * rows that follow go. Numbers stay text until a test asks for them.
 */
#include "nodes/NodeTables.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// The sign is taken off first, so "-float" and "-int" work as well: "-int" gives -2147483647.
double numberFrom(const std::string& text)
{
    if (text.starts_with('-'))
        return -numberFrom(text.substr(1));
    if (text == "float")
        return std::numeric_limits<float>::max();
    return text == "int" ? std::numeric_limits<int>::max() : std::stod(text);
}

TableRow parseLine(const std::string& line)
{
    static const std::set<std::string> known = {
        "id",  "engine", "output",    "default",   "min",    "max",   "softMin", "softMax", "fields", "flags",
        "pin", "attr",   "converted", "elsewhere", "unsent", "apart", "from",    "value",   "when"};

    TableRow row;
    std::istringstream in(line);
    in >> row.name >> row.shortName;
    // A "#" ends the line wherever a new word could start, and a line that begins with one has no
    // words at all.
    while (!row.name.starts_with('#') && (in >> std::ws).good() && in.peek() != '#') {
        std::string word;
        while (std::isalpha(in.peek()))
            word += static_cast<char>(in.get());
        // A stray character that is no letter leaves the word empty, which is unknown too, so the
        // loop cannot stall on it.
        if (!known.contains(word))
            throw std::runtime_error("unknown word in the node table line: " + line);
        std::string& value = row.words[word];
        // A value runs to the next space unless it is in quotes. A word without "=" is kept with
        // an empty value, which is enough for has().
        if (in.peek() == '=')
            in.ignore() >> std::quoted(value);
    }
    return row;
}

void readFile(const std::filesystem::path& path, std::vector<NodeTable>& tables)
{
    // Groups live only as long as one file is read, so "use" finds just those defined earlier in
    // the same file.
    std::map<std::string, std::vector<TableRow>> groups;
    // Points to the list that receives the next row, and is null until a group or node has begun.
    // A map does not move its entries, and adding a table, which may move the others, sets the
    // pointer anew.
    std::vector<TableRow>* rows = nullptr;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const TableRow row = parseLine(line);
        if (row.name.empty() || row.name.starts_with('#'))
            continue;
        if (row.name == "group")
            rows = &groups[row.shortName];
        else if (row.name == "node")
            rows = &tables.emplace_back(NodeTable{row.shortName, row}).rows;
        else if (!rows || (row.name == "use" && !groups.contains(row.shortName)))
            throw std::runtime_error("misplaced node table line: " + line);
        else if (row.name == "use")
            rows->insert(rows->end(), groups[row.shortName].begin(), groups[row.shortName].end());
        else
            rows->push_back(row);
    }
}

} // namespace

std::string TableRow::text(const std::string& word) const
{
    return has(word) ? words.at(word) : std::string();
}

std::vector<double> TableRow::numbers(const std::string& word) const
{
    const std::string list = text(word);
    std::vector<double> result;
    // "0,1/2" gives three numbers. A separator at the end adds none, but an empty piece between
    // two separators makes std::stod throw.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find_first_of(",/", start), list.size());
        result.push_back(numberFrom(list.substr(start, end - start)));
        start = end + 1;
    }
    return result;
}

const std::vector<NodeTable>& nodeTables()
{
    static const std::vector<NodeTable> tables = [] {
        const std::filesystem::directory_iterator folder(TEST_SOURCE_FOLDER "/nodes/tables");
        // A directory is listed in no fixed order, so the set sorts the paths to keep the tables,
        // and the tests made from them, in the same order on each run.
        const std::set<std::filesystem::path> files(begin(folder), end(folder));
        std::vector<NodeTable> result;
        for (const std::filesystem::path& file : files) {
            if (file.extension() == ".txt")
                readFile(file, result);
        }
        return result;
    }();
    return tables;
}
