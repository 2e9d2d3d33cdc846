// Registration of the MEL commands.
#include "core/Registration.h"

#include "core/Plugin.h"
#include "core/Report.h"
#include "render/CommandOvrRefresh.h"
#include "render/CommandRender.h"
#include "ui/CommandMaterialConverter.h"
#include "ui/CommandShaderToSelection.h"

#include <maya/MFnPlugin.h>

namespace {

// The command class supplies its name, creator and syntax as static members, so one body serves
// them all. Let failureMessage end in its own separator, because checked() puts Maya's error text
// directly behind it.
template <class Command>
MStatus registerCommand(const char* failureMessage)
{
    const MStatus status = g_pPlugin->registerCommand(Command::m_szCmdName, Command::creator, Command::newSyntax);
    checked(status, failureMessage);
    return status;
}

} // namespace

MStatus registerRenderCommand()
{
    return registerCommand<CommandRender>("Error registering Vantor command: ");
}

MStatus unregisterRenderCommand()
{
    g_pPlugin->deregisterCommand(CommandRender::m_szCmdName);
    return MS::kSuccess;
}

MStatus registerToolShelfCommands()
{
    if (isBatchMode())
        return MS::kSuccess;

    // Each later step runs only while status is still success, so the status returned is that of
    // the first failure and the commands after it are not tried.
    MStatus status =
        registerCommand<CommandShaderToSelection>("Error register Vantor \"shader to selection\" command: ");
    if (status)
        status = registerCommand<CommandMaterialConverter>("Error register Vantor material converter command: ");
    if (status)
        status = registerCommand<CommandOvrRefresh>("Error register Vantor \"vntvr\" command: ");
    return status;
}

MStatus unregisterToolShelfCommands()
{
    if (!isBatchMode()) {
        // Maya withdraws a command by name, so these literals have to equal the m_szCmdName of the
        // three classes registered above.
        for (const char* name : {"vantorMatConverter", "vantorShaderToSelection", "vntvr"})
            g_pPlugin->deregisterCommand(name);
    }
    return MS::kSuccess;
}
