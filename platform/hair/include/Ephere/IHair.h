// The hair of one shape, as it is at Maya's current time. Main thread only.
#pragma once

namespace Ephere::Ornatrix {

struct Vector3 {
    float x, y, z;
};

/// A query fills `count` elements of the caller's array, and answers false if it can't.
class IHair {
public:
    static constexpr int IID = 0x100103;

    enum StrandDataType { PerStrand };
    enum CoordinateSpace { Object = 1 };

    virtual int GetStrandCount() const = 0;
    virtual bool GetStrandPointCounts(int firstStrand, int count, int* result) const = 0;
    virtual bool GetStrandFirstVertexIndices(int firstStrand, int count, int* result) const = 0;
    virtual bool GetTextureCoordinates(int channel, int firstStrand, int count, Vector3* result,
                                       StrandDataType type) const = 0;
    /// The vertices are the points of all strands, in order.
    virtual bool GetWidths(int firstVertex, int count, float* result) const = 0;
    virtual bool GetStrandIds(int firstStrand, int count, unsigned* result) const = 0;
    virtual bool GetStrandPoints(int strand, int firstPoint, int count, Vector3* result,
                                 CoordinateSpace space) const = 0;

protected:
    ~IHair() = default;
};

} // namespace Ephere::Ornatrix
