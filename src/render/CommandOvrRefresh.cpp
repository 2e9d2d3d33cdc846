/*
 * Declares the `-refresh` flag and, when a call carries it, updates all shader overrides; without
 * it, a call changes nothing and succeeds.
 */
#include "render/CommandOvrRefresh.h"

#include "render/ShaderOverride.h"

#include <maya/MArgDatabase.h>
#include <maya/MSyntax.h>

MSyntax CommandOvrRefresh::newSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-r", "-refresh");
    return syntax;
}

MStatus CommandOvrRefresh::doIt(const MArgList& arguments)
{
    if (MArgDatabase(syntax(), arguments).isFlagSet("-r"))
        ShaderOverride::updateAll();
    return MS::kSuccess;
}
