// Reads the files in tests/nodes/tables, whose README gives the format.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

/// One line: its two leading names and its other words.
struct TableRow {
    std::string name;
    std::string shortName;
    std::map<std::string, std::string> words;

    bool has(const std::string& word) const { return words.contains(word); }
    /// Empty when the word is absent, like numbers().
    std::string text(const std::string& word) const;
    /// Splits at "," and "/".
    std::vector<double> numbers(const std::string& word) const;
};

struct NodeTable {
    std::string typeName;
    TableRow header;
    std::vector<TableRow> rows; // the output first

    friend void PrintTo(const NodeTable& table, std::ostream* out) { *out << table.typeName; }
};

/// Throws for a line that it does not understand.
const std::vector<NodeTable>& nodeTables();
