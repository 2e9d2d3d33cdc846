// Surfaces, and the nodes that arrange them into a scene tree.
#include "Rows.h"

namespace engine::types {

namespace {

/// The index arrays hold one entry for each corner of each face.
Attributes polygonAttributes()
{
    // For a quad and a triangle, faceVertexCounts holds 4 and 3, and pointIndices holds 4 + 3 = 7
    // entries. Normals and each of the three UV sets have index arrays of their own, so corners
    // that share a point can still differ in normal or UV.
    return {
        arrayAttribute(Attr::Points, "points", AttrType::Float3),
        arrayAttribute(Attr::PointIndices, "pointIndices", AttrType::Int),
        arrayAttribute(Attr::FaceVertexCounts, "faceVertexCounts", AttrType::Int),
        arrayAttribute(Attr::Normals, "normals", AttrType::Float3),
        arrayAttribute(Attr::NormalIndices, "normalIndices", AttrType::Int),
        attribute(Attr::UseNormals, "useNormals", AttrType::Bool, {true}),
        attribute(Attr::SmoothAngle, "smoothAngle", AttrType::Float, {91}),
        arrayAttribute(Attr::MotionVectors, "motionVectors", AttrType::Float3),
        arrayAttribute(Attr::Uvs, "uvs", AttrType::Float3),
        arrayAttribute(Attr::UvIndices, "uvIndices", AttrType::Int),
        arrayAttribute(Attr::Uvs2, "uvs2", AttrType::Float3),
        arrayAttribute(Attr::UvIndices2, "uvIndices2", AttrType::Int),
        arrayAttribute(Attr::Uvs3, "uvs3", AttrType::Float3),
        arrayAttribute(Attr::UvIndices3, "uvIndices3", AttrType::Int),
        arrayAttribute(Attr::MaterialNames, "materialNames", AttrType::String),
        arrayAttribute(Attr::FaceMaterialIndices, "faceMaterialIndices", AttrType::Int),
        arrayAttribute(Attr::ObjectNames, "objectNames", AttrType::String),
        arrayAttribute(Attr::FaceObjectIndices, "faceObjectIndices", AttrType::Int),
        attribute(Attr::ConstantTopology, "constantTopology", AttrType::Bool),
        attribute(Attr::MergeUnweldedVertices, "mergeUnweldedVertices", AttrType::Bool),
    };
}

/// A named set of values on the vertices.
Attributes vertexSet(const std::string& set, AttributeType type, AttributeId name, AttributeId values,
                     AttributeId indices)
{
    // For the set "colorSet1" the names become colorSet1Name, colorSet1Values and
    // colorSet1Indices. The joined strings are temporaries that end with this statement, so the
    // pointers from c_str() must not be kept beyond it.
    return {
        textAttribute(name, (set + "Name").c_str()),
        arrayAttribute(values, (set + "Values").c_str(), type),
        arrayAttribute(indices, (set + "Indices").c_str(), AttrType::Int),
    };
}

Attributes vertexSetAttributes()
{
    // The last three arguments all have the same type, so the compiler does not notice if they are
    // swapped. Keep them in the order name, values, indices, and all from the same set. Colours
    // hold three floats per value and float sets hold one.
    return join({
        vertexSet("colorSet1", AttrType::Float3, Attr::ColorSetName1, Attr::ColorSetValues1, Attr::ColorSetIndices1),
        vertexSet("colorSet2", AttrType::Float3, Attr::ColorSetName2, Attr::ColorSetValues2, Attr::ColorSetIndices2),
        vertexSet("floatSet1", AttrType::Float, Attr::FloatSetName1, Attr::FloatSetValues1, Attr::FloatSetIndices1),
        vertexSet("floatSet2", AttrType::Float, Attr::FloatSetName2, Attr::FloatSetValues2, Attr::FloatSetIndices2),
        vertexSet("floatSet3", AttrType::Float, Attr::FloatSetName3, Attr::FloatSetValues3, Attr::FloatSetIndices3),
        vertexSet("floatSet4", AttrType::Float, Attr::FloatSetName4, Attr::FloatSetValues4, Attr::FloatSetIndices4),
    });
}

Attributes subdivisionAttributes()
{
    // Creases are given as pairs of arrays, one of indices and one of sharpness, separately for
    // edges and for vertices. Boundary and scheme are enumerations stored as Int, with edge and
    // corner and Catmull-Clark as their defaults.
    return {
        attribute(Attr::SubdivisionLevel, "subdivisionLevel", AttrType::Int),
        attribute(Attr::SubdivisionSharpness, "subdivisionSharpness", AttrType::Float),
        attribute(Attr::SubdivisionBoundary, "subdivisionBoundary", AttrType::Int,
                  {SubdivisionBoundary::EdgeAndCorner}),
        attribute(Attr::SubdivisionScheme, "subdivisionScheme", AttrType::Int, {SubdivisionScheme::CatmullClark}),
        arrayAttribute(Attr::CreaseEdgeIndices, "creaseEdgeIndices", AttrType::Int),
        arrayAttribute(Attr::CreaseEdgeSharpness, "creaseEdgeSharpness", AttrType::Float),
        arrayAttribute(Attr::CreaseVertexIndices, "creaseVertexIndices", AttrType::Int),
        arrayAttribute(Attr::CreaseVertexSharpness, "creaseVertexSharpness", AttrType::Float),
    };
}

Attributes hairAttributes()
{
    // The points of all hairs lie in one array, and hairPointCounts divides it: counts of 3 and 2
    // split five points into two hairs.
    return {
        arrayAttribute(Attr::HairPoints, "hairPoints", AttrType::Float3),
        arrayAttribute(Attr::HairThickness, "hairThickness", AttrType::Float),
        arrayAttribute(Attr::HairWs, "hairWs", AttrType::Float2),
        arrayAttribute(Attr::HairPointCounts, "hairPointCounts", AttrType::Int),
        arrayAttribute(Attr::HairUvs, "hairUvs", AttrType::Float2),
        arrayAttribute(Attr::HairMaterialIndices, "hairMaterialIndices", AttrType::Int),
        attribute(Attr::HairInterpolation, "hairInterpolation", AttrType::Int, {HairInterpolation::Length}),
    };
}

NodeSpec mesh()
{
    // The fields are named because the row skips the pins, and C++ wants named fields in the order
    // of their declaration. A mesh has no fixed pins: materialPinNames refers to the attribute
    // whose texts name its material pins, so those follow the data of each mesh.
    return {
        .type = Type::Mesh,
        .name = "Mesh",
        .output = PinType::Geometry,
        .attributes = join({polygonAttributes(), vertexSetAttributes(), subdivisionAttributes(), hairAttributes()}),
        .materialPinNames = Attr::MaterialNames,
    };
}

Pins objectLayerPins()
{
    // General visibility is a float and can take values between 0 and 1, while the camera, shadow
    // and dirt switches are plain on or off. The light mask starts with all bits of
    // LightMask::All. The pin shown as "bakingTransform" has the general id Pin::Transform.
    return {
        intPin(Pin::LayerId, "layerId", 1),
        floatPin(Pin::GeneralVisibility, "generalVisibility", 1),
        boolPin(Pin::CameraVisibility, "cameraVisibility", true),
        boolPin(Pin::ShadowVisibility, "shadowVisibility", true),
        boolPin(Pin::DirtVisibility, "dirtVisibility", true),
        bitMaskPin(Pin::LightLinkMask, "lightLinkMask", LightMask::All),
        intPin(Pin::RandomSeed, "randomSeed", 0),
        byteColorPin(Pin::LayerColor, "layerColor", black),
        intPin(Pin::BakingGroupId, "bakingGroupId", 0),
        linkPin(Pin::Transform, "bakingTransform", PinType::Transform),
    };
}

} // namespace

Nodes geometryNodes()
{
    // Shared by the four rows that take one geometry as input: Placement, Scatter and the two
    // maps.
    const PinSpec geometry = linkPin(Pin::Geometry, "geometry", PinType::Geometry);
    // Scatter keeps its instances as arrays in attributes, with one matrix for each instance, so
    // many copies need no nodes of their own.
    const Attributes instances{
        arrayAttribute(Attr::Transforms, "transforms", AttrType::Matrix),
        arrayAttribute(Attr::InstanceIds, "instanceIds", AttrType::Int),
    };
    // Placement carries a single transform as a pin, which can be linked, and an instance id that
    // defaults to -1. Scatter has no transform pin and takes its matrices from the attributes
    // above. The group's inputs follow its pinCount attribute: a count of 3 means three geometry
    // inputs. The last row outputs an ObjectLayer and not a Geometry.
    return {
        mesh(),
        {Type::Plane, "Plane", PinType::Geometry, {linkPin(Pin::UvTransform, "uvTransform", PinType::Transform)}},
        oslNode(Type::OslGeometry, "OslGeometry", PinType::Geometry,
                {linkPin(Pin::Material, "material", PinType::Material), float3Pin(Pin::Size, "bounds", {10, 10, 10})}),
        {Type::Placement,
         "Placement",
         PinType::Geometry,
         {transformPin(), geometry},
         {attribute(Attr::InstanceId, "instanceId", AttrType::Int, {-1})}},
        {Type::Scatter, "Scatter", PinType::Geometry, {geometry}, instances},
        withIndexedPins({Type::GeometryGroup, "GeometryGroup", PinType::Geometry}, Attr::PinCount, "pinCount",
                        {linkPin(Pin::Dynamic, "Input", PinType::Geometry)}),
        // The two maps get their other pins at run time, one for each material or object name of their geometry.
        {Type::MaterialMap, "MaterialMap", PinType::Geometry, {geometry}},
        {Type::ObjectLayerMap, "ObjectLayerMap", PinType::Geometry, {geometry}},
        {Type::ObjectLayer, "ObjectLayer", PinType::ObjectLayer, objectLayerPins()},
    };
}

} // namespace engine::types
