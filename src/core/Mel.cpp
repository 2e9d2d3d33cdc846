#include "core/Mel.h"

#include <maya/MGlobal.h>

#include <string>
#include <string_view>

MString melQuote(const MString& text)
{
    std::string literal = "\"";
    for (const char c : std::string_view(text.asChar())) {
        switch (c) {
        case '\\': literal += "\\\\"; break;
        case '"': literal += "\\\""; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        default: literal += c;
        }
    }
    literal += '"';
    return literal.c_str();
}

MStatus runMel(const MString& script)
{
    return MGlobal::executeCommand(script, false, false);
}

MStatus runMel(const MString& script, int& result)
{
    return MGlobal::executeCommand(script, result, false, false);
}

MStatus runMel(const MString& script, double& result)
{
    return MGlobal::executeCommand(script, result, false, false);
}

MStatus runMel(const MString& script, MString& result)
{
    return MGlobal::executeCommand(script, result, false, false);
}

bool melProcedureExists(const MString& name)
{
    int exists = 0;
    return runMel("exists " + melQuote(name), exists) && exists;
}

MStatus runMelOnIdle(const MString& script)
{
    return MGlobal::executeCommandOnIdle(script, false);
}

MStatus pullPlugOnIdle(const MString& plugName)
{
    // Maya allows only identifiers in node and attribute names, so the name needs no quoting.
    return runMelOnIdle(MString("catchQuiet(`getAttr ") + plugName + "`)");
}
