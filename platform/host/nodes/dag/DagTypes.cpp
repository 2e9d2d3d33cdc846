// The node types at the root of the DAG: dagNode, transform, joint, shape and locator; and the unknown ones.

#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/Transform.h"
#include "nodes/dag/WorldMatrix.h"

namespace host {
namespace {

using namespace attr;

// An array with an element for each instance of the node, since each path to it may give another
// matrix. It is not cached.
Builder perInstanceMatrix(Name name, Name shortName)
{
    Builder builder = matrix(name, shortName).array().output().notCached().hidden();
    // computeDagNode recognises the per-instance matrices by this flag, together with the end of
    // their name.
    builder->worldSpace = true;
    return builder;
}

// A point of three distances. The children have a short prefix of their own: boundingBoxMin is
// bbmn, but its boundingBoxMinX is bbnx.
Builder corner(Name name, Name shortName, Name childPrefix)
{
    return tuple(name, shortName,
                 {distance(name + "X", childPrefix + "x"), distance(name + "Y", childPrefix + "y"),
                  distance(name + "Z", childPrefix + "z")});
}

// The attribute's name picks the matrix. A name with "world" in front includes the node itself,
// and the others, parentMatrix and parentInverseMatrix, stop at what it inherits. The ending
// "InverseMatrix" then inverts the result. A per-instance matrix with a new name has to fit this
// pattern.
MMatrix instanceMatrix(const DagPath& path, const std::string& attribute, const Context& context)
{
    const MMatrix matrix =
        attribute.starts_with("world") ? path.inclusiveMatrix(context) : path.exclusiveMatrix(context);
    return attribute.ends_with("InverseMatrix") ? matrix.inverse() : matrix;
}

// Computes the derived attributes that DAG nodes share. Which branch runs depends on the name of
// the attribute, so the names here must match those in addDagNode.
bool computeDagNode(const Plug& plug, const Block& block)
{
    Node& node = block.node;
    // Asking for a part, such as boundingBoxMinX, leads to its outermost attribute, boundingBox,
    // so the parts need no cases of their own.
    const std::string& name = plug.attribute->root().name;
    if (name == "matrix" || name == "inverseMatrix") {
        // A node that is no transform, such as a shape, has the identity as its local matrix.
        const MMatrix matrix = node.hasFn(MFn::kTransform) ? localMatrix(node, block.context) : MMatrix();
        block.set(plug, name == "matrix" ? matrix : matrix.inverse());
    } else if (name == "boundingBox") {
        // The three corners come from one box and are set together, whichever was asked for. A box
        // from -1 to 1 on each axis has the size (2, 2, 2).
        const MBoundingBox box = boundingBoxOf(node, block.context);
        block.setVector(node.plug("boundingBoxMin"), box.min());
        block.setVector(node.plug("boundingBoxMax"), box.max());
        block.setVector(node.plug("boundingBoxSize"), box.max() - box.min());
    } else if (plug.attribute->worldSpace && name.ends_with("Matrix")) {
        // The matrix is worked out from a path, because the node alone does not say which of its
        // parents is meant.
        computeInstances(plug, block, [&](const DagPath& path) { return instanceMatrix(path, name, block.context); });
    } else {
        // Tells the caller that the plug is none of those computed here.
        return false;
    }
    return true;
}

// The attributes that the DAG types in this document inherit. DagPath reads several of them by
// name: visibility, lodVisibility, intermediateObject, template and parts of drawOverride decide
// whether a path is visible or templated. A renamed attribute has to be renamed there as well.
void addDagNode(NodeTypes& types)
{
    NodeType& type = types.add("dagNode", "node", MFn::kDagNode);
    // Serves as a base for other types.
    type.isAbstract = true;
    // Elements of instObjGroups go by instance number, like those of worldMatrix. The order of
    // names in overrideDisplayType matters too: Template has to stay at position 1, which
    // DagPath::isTemplated compares with.
    addAll(type, {
                     boolean("visibility", "v", true).keyable(),
                     boolean("lodVisibility", "lodv", true),
                     boolean("intermediateObject", "io"),
                     boolean("template", "tmp"),
                     boolean("hiddenInOutliner", "hio"),
                     matrix("matrix", "m").output().hidden(),
                     matrix("inverseMatrix", "im").output().hidden(),
                     perInstanceMatrix("worldMatrix", "wm"),
                     perInstanceMatrix("worldInverseMatrix", "wim"),
                     perInstanceMatrix("parentMatrix", "pm"),
                     perInstanceMatrix("parentInverseMatrix", "pim"),
                     compound("boundingBox", "bb",
                              {corner("boundingBoxMin", "bbmn", "bbn"), corner("boundingBoxMax", "bbmx", "bbx"),
                               corner("boundingBoxSize", "bbsi", "bbs")})
                         .output()
                         .notCached(),
                     compound("instObjGroups", "iog",
                              {compound("objectGroups", "og",
                                        {typed("objectGrpCompList", "gcl", MFnData::kComponentList),
                                         integer("objectGroupId", "gid"), integer("objectGrpColor", "gco", -1)})
                                   .array()})
                         .array()
                         .hidden(),
                     compound("drawOverride", "do",
                              {enumeration("overrideDisplayType", "ovdt", "Normal:Template:Reference"),
                               enumeration("overrideLevelOfDetail", "ovlod", "Full:Bounding Box"),
                               boolean("overrideShading", "ovs", true), boolean("overrideTexturing", "ovt", true),
                               boolean("overridePlayback", "ovp", true), boolean("overrideEnabled", "ove"),
                               boolean("overrideVisibility", "ovv", true), integer("overrideColor", "ovc")}),
                     compound("renderLayerInfo", "rlio",
                              {integer("renderLayerId", "rlid"), boolean("renderLayerRenderable", "rndr", true),
                               integer("renderLayerColor", "rlc")})
                         .list()
                         .hidden(),
                 });
    // The list of inputs is empty because no attribute at this level determines these results;
    // addTransform names the inputs of the local matrix.
    type.affects({}, {"matrix", "inverseMatrix", "worldMatrix", "worldInverseMatrix", "parentMatrix",
                      "parentInverseMatrix", "boundingBox"});
    type.compute = computeDagNode;
}

// Adds the transform and, derived from it, the joint. Both name the attributes that shape their
// local matrix, and the world matrices follow from that matrix.
void addTransform(NodeTypes& types)
{
    NodeType& type = types.add("transform", "dagNode", MFn::kTransform);
    // Scale begins at 1, while the offsets, angles and pivots begin at 0. The handle and axis
    // displays are not among the inputs of the matrix below, so switching them dirties no matrix.
    addAll(type, {
                     vector("translate", "t", {}, Unit::Distance).keyable(),
                     vector("rotate", "r", {}, Unit::Angle).keyable(),
                     enumeration("rotateOrder", "ro", "xyz:yzx:zxy:xzy:yxz:zyx"),
                     vector("scale", "s", {1, 1, 1}).keyable(),
                     tuple("shear", "sh", {real("shearXY", "shxy"), real("shearXZ", "shxz"), real("shearYZ", "shyz")}),
                     vector("rotatePivot", "rp", {}, Unit::Distance),
                     vector("rotatePivotTranslate", "rpt", {}, Unit::Distance),
                     vector("scalePivot", "sp", {}, Unit::Distance),
                     vector("scalePivotTranslate", "spt", {}, Unit::Distance),
                     vector("rotateAxis", "ra", {}, Unit::Angle),
                     boolean("inheritsTransform", "it", true),
                     boolean("displayHandle", "dh"),
                     boolean("displayLocalAxis", "dla"),
                 });
    // inheritsTransform is listed although DagPath applies it while it multiplies along the path.
    // By dirtying matrix, a change of it reaches the world-space attributes through the dependents
    // below.
    type.affects({"translate", "rotate", "rotateOrder", "scale", "shear", "rotatePivot", "rotatePivotTranslate",
                  "scalePivot", "scalePivotTranslate", "rotateAxis", "inheritsTransform"},
                 {"matrix", "inverseMatrix"});
    // The attribute is looked up once, here, and compared by pointer on each call. It is inherited
    // from dagNode, so that type must already have it.
    type.dependents = [matrix = type.findAttribute("matrix")](const Plug& plug, std::vector<Plug>& dependents) {
        // A local matrix moves whatever depends on the node's place in the world, which a list of
        // attributes on the same node could not express. The test for matrix alone keeps
        // inverseMatrix, dirtied by the same inputs, from adding the same dependents again.
        if (plug.attribute == matrix)
            addWorldSpaceDependents(*plug.node, dependents);
    };

    NodeType& joint = types.add("joint", "transform", MFn::kJoint);
    // The orientation begins at 0 and inverseScale at 1. The radius is not an input of the matrix.
    addAll(joint, {vector("jointOrient", "jo", {}, Unit::Angle), boolean("segmentScaleCompensate", "ssc", true),
                   vector("inverseScale", "is", {1, 1, 1}), real("radius", "radi", 1).min(0)});
    // These come on top of the inputs that transform declares.
    joint.affects({"jointOrient", "segmentScaleCompensate", "inverseScale"}, {"matrix", "inverseMatrix"});
}

// Builds the shape types from the general to the particular: shape, geometryShape, and below that
// the locator and the base of surfaces. Only the locator can be created as it stands; the other
// three are abstract.
void addShapes(NodeTypes& types)
{
    types.add("shape", "dagNode", MFn::kShape).isAbstract = true;
    types.add("geometryShape", "shape").isAbstract = true;

    NodeType& locator = types.add("locator", "geometryShape", MFn::kLocator);
    // As with the camera, the shape and its parent transform have default names of their own.
    locator.defaultName = "locatorShape#";
    locator.defaultParentName = "locator#";
    // The local scale is made of distances, unlike the plain numbers of a transform's scale, and
    // begins at 1 in internal units.
    addAll(locator, {vector("localPosition", "lp", {}, Unit::Distance),
                     tuple("localScale", "los",
                           {distance("localScaleX", "lsx", 1), distance("localScaleY", "lsy", 1),
                            distance("localScaleZ", "lsz", 1)})});

    NodeType& surface = types.add("surfaceShape", "geometryShape", MFn::kSurface);
    surface.isAbstract = true;
    // A surface is thus known by kGeometric in addition to its own kSurface.
    surface.functionSets = {MFn::kGeometric};
    // The two switches for reflections and refractions begin off, as does opposite, while the
    // other render switches begin on. compInstObjGroups nests one array in another, as
    // instObjGroups does on dagNode.
    addAll(surface, {
                        boolean("castsShadows", "csh", true),
                        boolean("receiveShadows", "rcsh", true),
                        boolean("motionBlur", "mb", true),
                        boolean("primaryVisibility", "vis", true),
                        boolean("smoothShading", "smo", true),
                        boolean("visibleInReflections", "vir"),
                        boolean("visibleInRefractions", "vif"),
                        boolean("doubleSided", "ds", true),
                        boolean("opposite", "op"),
                        compound("compInstObjGroups", "ciog",
                                 {compound("compObjectGroups", "cog",
                                           {typed("compObjectGrpCompList", "cgcl", MFnData::kComponentList),
                                            integer("compObjectGroupId", "cgid")})
                                      .array()})
                            .array()
                            .hidden(),
                    });
}

/// What stands in for the nodes of a scene file whose type the host lacks.
void addUnknownTypes(NodeTypes& types)
{
    // Each stands on a different base, so an unknown node keeps what its base offers: an
    // unknownTransform still has a translation and a matrix, and an unknownDag still has
    // visibility and world matrices.
    types.add("unknown", "node", MFn::kUnknown);
    types.add("unknownDag", "dagNode", MFn::kUnknownDag);
    types.add("unknownTransform", "transform", MFn::kUnknownTransform);
}

} // namespace

void registerDagTypes(NodeTypes& types)
{
    // The order matters: transform, shape and unknownDag build on dagNode, and unknownTransform
    // builds on transform, so bases are added before the types that name them.
    addDagNode(types);
    addTransform(types);
    addShapes(types);
    addUnknownTypes(types);
}

} // namespace host
