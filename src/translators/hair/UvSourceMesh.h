// The mesh from which Paint Effects strands take their UVs, so that hair can wear the textures of the skin below it.
#pragma once

#include <maya/MFnMesh.h>
#include <maya/MMatrix.h>
#include <vantor/Values.h>

class UvSourceMesh {
public:
    /// The mesh of that name, or else the one that the hair or stroke is attached to. Null if there is none.
    static MObject find(const MObject& pfxGeometry, const MString& meshName);

    /// False if it is no mesh or its world matrix can't be read.
    bool attach(const MObject& mesh);

    /// At the nearest point of the mesh, or (0, 0) if that has none.
    Vantor::Vec2<float> uvAt(const MVector& root) const;

private:
    MFnMesh m_Mesh;
    MMatrix m_InverseMatrix;
};
