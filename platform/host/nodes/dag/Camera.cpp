// The camera shape and its function set.

#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/DagPath.h"

#include <maya/MAngle.h>
#include <maya/MFnCamera.h>

using namespace host;

// The film apertures are in inches and the focal length is in millimetres, which angleAcross has
// to reconcile. The default film of 36 by 24 mm is thus stored as about 1.417 by 0.945. The lower
// bounds on the vertical aperture and the focal length matter to the methods below, which divide
// by the one and take an angle from the other.
void host::registerCameraType(NodeTypes& types)
{
    using namespace attr;
    NodeType& type = types.add("camera", "shape", MFn::kCamera);
    // The shape and the transform above it have separate default names.
    type.defaultName = "cameraShape#";
    type.defaultParentName = "camera#";
    addAll(type,
           {
               boolean("renderable", "rnd", true),
               tuple("cameraAperture", "cap",
                     {real("horizontalFilmAperture", "hfa", 36 / 25.4).min(3.9e-5),
                      real("verticalFilmAperture", "vfa", 24 / 25.4).min(3.9e-5)})
                   .keyable(),
               tuple("filmOffset", "fio", {real("horizontalFilmOffset", "hfo"), real("verticalFilmOffset", "vfo")}),
               enumeration("filmFit", "ff", "Fill:Horizontal:Vertical:Overscan", MFnCamera::kHorizontalFilmFit),
               real("filmFitOffset", "ffo"),
               real("overscan", "ovr", 1).min(1e-10),
               real("preScale", "psc", 1).min(1e-10),
               real("postScale", "ptsc", 1).min(1e-10),
               boolean("panZoomEnabled", "pze"),
               boolean("renderPanZoom", "rpz"),
               tuple("pan", "pn", {real("horizontalPan", "hpn"), real("verticalPan", "vpn")}),
               real("zoom", "zom", 1).min(1e-10),
               real("focalLength", "fl", 35).min(0.5).max(100000).keyable(),
               real("lensSqueezeRatio", "lsr", 1).min(1e-10).keyable(),
               real("cameraScale", "cs", 1).min(1e-10),
               distance("nearClipPlane", "ncp", 0.1).min(0.001),
               distance("farClipPlane", "fcp", 10000).min(0.001),
               boolean("depthOfField", "dof"),
               real("fStop", "fs", 5.6).min(1).max(64).keyable(),
               distance("focusDistance", "fd", 5).min(1e-10).keyable(),
               real("focusRegionScale", "frs", 1),
               boolean("motionBlur", "mb"),
               angle("shutterAngle", "sa", MAngle(144, MAngle::kDegrees).asRadians()).keyable(),
               distance("centerOfInterest", "coi", 5).min(1e-10).keyable(),
               vector("tumblePivot", "tp", {}, Unit::Distance),
               boolean("orthographic", "o"),
               distance("orthographicWidth", "ow", 10).min(1e-10),
               string("imageName", "imn"),
               string("depthName", "den"),
               string("maskName", "man"),
               string("homeCommand", "hc"),
               boolean("image", "img", true),
               boolean("depth", "dep"),
               boolean("mask", "ma", true),
               color("backgroundColor", "col"),
               message("imagePlane", "ip").list(),
               boolean("displayResolution", "dr"),
               boolean("displayFilmGate", "dfg"),
               boolean("displayGateMask", "dgm", true),
               real("locatorScale", "lls", 1),
           });
}

// Reads in the normal context. Without a camera the result is 0, and the status from hostNode
// tells the two cases apart.
double MFnCamera::number(const char* attribute, MStatus* status) const
{
    const Node* camera = hostNode(status);
    return camera ? camera->plug(attribute).read().toDouble() : 0;
}

// The matrix that places the camera. A space other than world gives the local matrix of its
// transform alone, so parents are left out. If the path can't be had there, the matrix stays the
// identity.
MMatrix MFnCamera::frame(MSpace::Space space, MStatus* status) const
{
    MMatrix matrix;
    MDagPath path;
    if (space == MSpace::kWorld)
        setStatus(status, matrixTo(space, matrix));
    else if (succeedIf(getPath(path), status))
        matrix = MFnDagNode(path.transform()).transformationMatrix();
    return matrix;
}

MPoint MFnCamera::eyePoint(MSpace::Space space, MStatus* status) const
{
    // Points are row vectors, multiplied from the left, so the origin picks out the translation.
    return MPoint::origin * frame(space, status);
}

MVector MFnCamera::viewDirection(MSpace::Space space, MStatus* status) const
{
    // A camera looks down its negative z axis. A vector ignores the translation, and normal()
    // removes the effect of scale.
    return (MVector::zNegAxis * frame(space, status)).normal();
}

MVector MFnCamera::upDirection(MSpace::Space space, MStatus* status) const
{
    return (MVector::yAxis * frame(space, status)).normal();
}

MVector MFnCamera::rightDirection(MSpace::Space space, MStatus* status) const
{
    return (MVector::xAxis * frame(space, status)).normal();
}

// Goes the distance centerOfInterest along the unit view direction. An unmoved, unturned camera
// with the default of 5 gives (0, 0, -5).
MPoint MFnCamera::centerOfInterestPoint(MSpace::Space space, MStatus* status) const
{
    return eyePoint(space, status) + viewDirection(space) * centerOfInterest();
}

MFnCamera::FilmFit MFnCamera::filmFit(MStatus* status) const
{
    const double fit = number("filmFit", status);
    // A number outside the list of fits becomes kInvalid and is not cast.
    return fit >= 0 && fit < static_cast<int>(kInvalid) ? static_cast<FilmFit>(fit) : kInvalid;
}

// Width by height of the picture after the lens squeeze: 1.417 * 1 / 0.945 is 1.5 for the default
// camera.
double MFnCamera::aspectRatio(MStatus* status) const
{
    return horizontalFilmAperture(status) * number("lensSqueezeRatio", status) / verticalFilmAperture();
}

// The full angle in radians, twice that of half the film seen from the focal length. For 36 mm of
// film and a 35 mm lens it is 2 * atan(18 / 35), about 0.95 or 54.4 degrees. cameraScale acts as a
// larger or smaller film.
double MFnCamera::angleAcross(double aperture, MStatus* status) const
{
    constexpr double millimetresPerInch = 25.4;
    return 2 * std::atan2(aperture * millimetresPerInch * number("cameraScale", status) / 2, focalLength());
}

double MFnCamera::horizontalFieldOfView(MStatus* status) const
{
    // The width is rebuilt from height and aspect ratio so that the lens squeeze counts.
    return angleAcross(verticalFilmAperture() * aspectRatio(), status);
}

double MFnCamera::verticalFieldOfView(MStatus* status) const
{
    return angleAcross(verticalFilmAperture(), status);
}

MStatus MFnCamera::getPortFieldOfView(int width, int height, double& horizontal, double& vertical) const
{
    // The sizes are checked before they are divided. On failure both results are left untouched.
    if (!hostNode() || width <= 0 || height <= 0)
        return MS::kFailure;
    const double aspect = double(width) / height;
    const FilmFit fit = filmFit();
    const bool wider = aspect > aspectRatio();
    // Fill fits the width in a port wider than the film and the height in a narrower one; Overscan
    // does the opposite. Vertical fits the height, and so does an invalid fit, as it matches
    // neither test.
    const bool fitsWidth = fit == kHorizontalFilmFit || fit == (wider ? kFillFilmFit : kOverscanFilmFit);
    // This is the film across the port's width. A port of 1920 by 1080 has an aspect of 1.778:
    // fitting the width of the default film takes 36 mm across and 36 / 1.778 = 20.25 mm down,
    // fitting its height 42.67 mm across and 24 mm down.
    const double aperture = verticalFilmAperture() * (fitsWidth ? aspectRatio() : aspect);
    horizontal = angleAcross(aperture, nullptr);
    vertical = angleAcross(aperture / aspect, nullptr);
    return MS::kSuccess;
}
