#pragma once

#include <maya/MStatus.h>

#include <memory>

namespace mel {
struct Syntax;
}

/// The flags and arguments that a plug-in's command takes. Arguments may be left out from the end.
class MSyntax {
public:
    enum MArgType { kInvalidArgType, kNoArg, kBoolean, kLong, kDouble, kString, kUnsigned };

    MSyntax();

    /// The names start with a dash. A short name has at most three more characters, a long one at least four.
    MStatus addFlag(const char* shortName, const char* longName, MArgType first = kNoArg, MArgType second = kNoArg,
                    MArgType third = kNoArg, MArgType fourth = kNoArg, MArgType fifth = kNoArg,
                    MArgType sixth = kNoArg);
    MStatus makeFlagMultiUse(const char* flag);
    MStatus addArg(MArgType type);
    void enableQuery(bool supportsQuery = true);
    void enableEdit(bool supportsEdit = true);

    /// For the host.
    const std::shared_ptr<const mel::Syntax>& definition() const { return m_definition; }

private:
    mel::Syntax& change();

    std::shared_ptr<const mel::Syntax> m_definition;
};
