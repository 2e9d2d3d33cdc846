#pragma once

#include <maya/MArgParser.h>

/// The parser that commands use.
class MArgDatabase : public MArgParser {
public:
    using MArgParser::MArgParser;
};
