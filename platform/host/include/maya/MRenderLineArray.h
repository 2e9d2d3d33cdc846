// The lines that MFnPfxGeometry gives.
#pragma once

#include <maya/MRenderLine.h>

#include <memory>

/// Maya leaks the lines unless deleteArray() is called, so forgetting that is a violation.
class MRenderLineArray {
public:
    MRenderLineArray();
    ~MRenderLineArray();

    int length() const;
    MRenderLine renderLine(int index, MStatus* status = nullptr) const;
    void deleteArray();

private:
    friend class MFnPfxGeometry;
    std::unique_ptr<host::RenderLines> m_lines;
};
