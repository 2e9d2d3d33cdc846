// The MEL command `vntvr`: with `-refresh` it has the viewport previews of all materials rendered again.
#pragma once

#include <maya/MPxCommand.h>

class CommandOvrRefresh : public MPxCommand {
public:
    static constexpr const char* m_szCmdName = "vntvr";

    static void* creator() { return new CommandOvrRefresh; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;
};
