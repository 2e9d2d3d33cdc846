/*
 * Builds a mel::Syntax through the Maya API's MSyntax. The setters write through change(), which
 * first swaps in a fresh copy of the definition, so objects that still hold the earlier one do not
 * see the change.
 */
#include "mel/Syntax.h"

#include <maya/MSyntax.h>

namespace {

std::string withoutDash(const char* flag)
{
    return flag ? flag + (flag[0] == '-') : "";
}

} // namespace

// No objects are allowed at first. Each addArg raises the limit by one.
MSyntax::MSyntax() : m_definition(std::make_shared<mel::Syntax>(mel::Syntax{.maxObjects = 0})) {}

/// Copies share their definition until one of them changes.
mel::Syntax& MSyntax::change()
{
    const auto copy = std::make_shared<mel::Syntax>(*m_definition);
    m_definition = copy;
    return *copy;
}

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType first, MArgType second, MArgType third,
                         MArgType fourth, MArgType fifth, MArgType sixth)
{
    mel::Flag flag{withoutDash(shortName), withoutDash(longName)};
    // Tested before change(), so a refused flag leaves the definition as it was. Short names have
    // 1 to 3 characters and long names at least 4, so one cannot be taken for the other.
    if (flag.shortName.empty() || flag.shortName.size() > 3 || flag.longName.size() < 4 ||
        m_definition->find(flag.shortName) || m_definition->find(flag.longName))
        return MS::kInvalidParameter;
    // Adds one letter for each argument: kString followed by kDouble gives "sf", and kNoArg adds
    // nothing.
    for (const MArgType type : {first, second, third, fourth, fifth, sixth}) {
        if (type > kNoArg)
            flag.types += type == kBoolean ? 'b' : type == kDouble ? 'f' : type == kString ? 's' : 'i';
    }
    change().flags.push_back(std::move(flag));
    return MS::kSuccess;
}

MStatus MSyntax::makeFlagMultiUse(const char* flag)
{
    mel::Syntax& syntax = change();
    const mel::Flag* found = syntax.find(withoutDash(flag));
    if (!found)
        return MS::kInvalidParameter;
    // find gives a pointer to const, so its distance from the start of the array serves to reach
    // the same flag for writing.
    syntax.flags[found - syntax.flags.data()].use |= mel::MultiUse;
    return MS::kSuccess;
}

MStatus MSyntax::addArg(MArgType type)
{
    if (type <= kNoArg)
        return MS::kInvalidParameter;
    ++change().maxObjects;
    return MS::kSuccess;
}

void MSyntax::enableQuery(bool supportsQuery)
{
    change().query = supportsQuery;
}

void MSyntax::enableEdit(bool supportsEdit)
{
    change().edit = supportsEdit;
}
