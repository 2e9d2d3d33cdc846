// The picture that a camera shows behind the scene. Its `message` feeds the camera's `imagePlane`.

#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

void host::registerImagePlaneType(NodeTypes& types)
{
    using namespace attr;
    NodeType& type = types.add("imagePlane", "shape", MFn::kImagePlane);
    type.defaultName = "imagePlaneShape#";
    type.defaultParentName = "imagePlane#";
    addAll(type, {
                     string("imageName", "imn"),
                     boolean("useFrameExtension", "ufe"),
                     integer("frameExtension", "fe", 1).keyable(),
                     integer("frameOffset", "fo"),
                     enumeration("fit", "f", "Fill:Best:Horizontal:Vertical:To Size", 1),
                     // In inches on the film, as the camera's aperture is.
                     tuple("size", "s", {real("sizeX", "sx", 36 / 25.4), real("sizeY", "sy", 24 / 25.4)}).keyable(),
                     tuple("offset", "o", {real("offsetX", "ox"), real("offsetY", "oy")}).keyable(),
                     angle("rotate", "r").keyable(),
                 });
}
