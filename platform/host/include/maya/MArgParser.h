#pragma once

#include <maya/MArgList.h>
#include <maya/MSyntax.h>

namespace mel {
class Arguments;
}

/// A command's arguments, sorted by its syntax. Flags go by either name. A value that is missing, or cannot be read as
/// the type asked for, fails and leaves the result as it was.
class MArgParser {
public:
    MArgParser(const MSyntax& syntax, const MArgList& arguments, MStatus* status = nullptr);

    bool isQuery(MStatus* status = nullptr) const;
    bool isEdit(MStatus* status = nullptr) const;
    bool isFlagSet(const char* flag, MStatus* status = nullptr) const;
    unsigned numberOfFlagUses(const char* flag) const;

    MStatus getFlagArgument(const char* flag, unsigned index, bool& result) const;
    MStatus getFlagArgument(const char* flag, unsigned index, int& result) const;
    MStatus getFlagArgument(const char* flag, unsigned index, double& result) const;
    MStatus getFlagArgument(const char* flag, unsigned index, MString& result) const;

    MStatus getCommandArgument(unsigned index, bool& result) const;
    MStatus getCommandArgument(unsigned index, int& result) const;
    MStatus getCommandArgument(unsigned index, double& result) const;
    MStatus getCommandArgument(unsigned index, MString& result) const;

private:
    std::string longName(const char* flag) const;

    MSyntax m_syntax;
    std::shared_ptr<const mel::Arguments> m_arguments; // empty arguments if parsing failed
};
