// The MEL command `vantorShaderToSelection`: gives the selection a new material, of the kind that a flag names.
#pragma once

#include <maya/MPxCommand.h>

class MArgDatabase;

class CommandShaderToSelection : public MPxCommand {
public:
    static constexpr const char* m_szCmdName = "vantorShaderToSelection";

    static void* creator() { return new CommandShaderToSelection; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    /// The node type to create.
    static const char* parseSyntax(const MArgDatabase& args);
};
