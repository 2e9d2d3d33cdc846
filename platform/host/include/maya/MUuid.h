// A node's universally unique identifier.
#pragma once

#include <maya/MString.h>

#include <array>

class MUuid {
public:
    MUuid() = default;
    /// From 16 bytes.
    MUuid(const unsigned char* bytes);
    /// From "01234567-89AB-CDEF-0123-456789ABCDEF".
    MUuid(const MString& text, MStatus* status = nullptr);

    // Sixteen zero bytes count as no identifier, which is what default construction gives.
    bool valid() const { return *this != MUuid(); }
    void generate();
    void get(unsigned char* bytes) const;
    MString asString() const;
    bool operator==(const MUuid&) const = default;

private:
    // The braces zero the bytes; valid() compares against that state, so they must stay.
    std::array<unsigned char, 16> m_bytes{};
};
