/*
 * Creates one material with a shading group of its own and assigns it to what is selected. One
 * table of flags serves both the syntax and the lookup of the node type, so a further kind needs
 * only a further row. The work is done by MEL commands that use and change the active selection,
 * so the selection is read first and put back around the assignment.
 */
#include "ui/CommandShaderToSelection.h"

#include "core/Mel.h"
#include "ui/ShadingNetwork.h"

#include <maya/MArgDatabase.h>
#include <maya/MGlobal.h>

namespace {

struct MaterialFlag {
    const char* shortName;
    const char* longName;
    const char* nodeType;
};

/// Of several flags, the first in this order counts. Without any, the first row does.
constexpr MaterialFlag kFlags[] = {
    {"-d", "-diffuse", "vantorDiffuseMaterial"},       {"-g", "-glossy", "vantorGlossyMaterial"},
    {"-s", "-specular", "vantorSpecularMaterial"},     {"-bm", "-bmix", "vantorMixMaterial"},
    {"-bp", "-bportal", "vantorPortalMaterial"},       {"-bo", "-bvpak", "vantorVpakMaterial"},
    {"-bmt", "-bmet", "vantorMetallicMaterial"},       {"-bt", "-btoon", "vantorToonMaterial"},
    {"-bu", "-buniv", "vantorUniversalMaterial"},      {"-bc", "-bcomp", "vantorCompositeMaterial"},
    {"-bsc", "-bscat", "vantorShadowCatcherMaterial"}, {"-bhr", "-bhair", "vantorHairMaterial"},
    {"-bly", "-blayered", "vantorLayeredMaterial"},
};

// The group's name is derived from the one that Maya gave the material: `foo1` asks for `foo1SG`.
// Creating the material selects it, so -empty is needed to keep it from becoming a member of the
// new set.
MStatus createShadingGroup(const char* materialType, MString& group)
{
    MString material;
    MStatus status = runMel(MString("shadingNode -asShader ") + materialType, material);
    if (status)
        status = runMel("sets -renderable true -noSurfaceShader true -empty -name " + melQuote(material + "SG"), group);
    return status ? ShadingNetwork::connect(material, group) : status;
}

} // namespace

MSyntax CommandShaderToSelection::newSyntax()
{
    MSyntax syntax;
    for (const MaterialFlag& flag : kFlags)
        syntax.addFlag(flag.shortName, flag.longName);
    return syntax;
}

const char* CommandShaderToSelection::parseSyntax(const MArgDatabase& args)
{
    // The order of the table decides, not that of the command line: -s together with -g gives the
    // glossy material.
    for (const MaterialFlag& flag : kFlags) {
        if (args.isFlagSet(flag.shortName))
            return flag.nodeType;
    }
    return kFlags[0].nodeType;
}

MStatus CommandShaderToSelection::doIt(const MArgList& arguments)
{
    MStatus status;
    const MArgDatabase args(syntax(), arguments, &status);
    if (!status)
        return status;
    MSelectionList selection;
    if (!ShadingNetwork::readSelection(selection))
        return MS::kFailure;

    MString group;
    // hyperShade -assign works on the active selection, which by now is the new node, so the
    // user's selection has to be restored before it. The chain stops at the first failure and
    // returns that status.
    if ((status = createShadingGroup(parseSyntax(args), group)) &&
        (status = MGlobal::setActiveSelectionList(selection)) &&
        (status = runMel("hyperShade -assign " + melQuote(group))))
        status = MGlobal::setActiveSelectionList(selection);
    return status;
}
