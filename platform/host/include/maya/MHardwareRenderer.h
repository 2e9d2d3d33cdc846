// The legacy viewport's renderer.
#pragma once

class MGLFunctionTable;

class MHardwareRenderer {
public:
    /// Null in batch mode.
    static MHardwareRenderer* theRenderer();

    MGLFunctionTable* glFunctionTable() const;
};
