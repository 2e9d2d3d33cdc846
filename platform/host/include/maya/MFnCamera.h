#pragma once

#include <maya/MFnDagNode.h>

/// Works on a camera shape. It looks down its negative Z axis. Apertures are in inches and focal lengths in
/// millimetres.
class MFnCamera : public MFnDagNode {
public:
    enum FilmFit { kFillFilmFit, kHorizontalFilmFit, kVerticalFilmFit, kOverscanFilmFit, kInvalid };

    MFnCamera() = default;
    MFnCamera(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFnCamera(const MDagPath& path, MStatus* status = nullptr) { attachPath(path, status); }

    MFn::Type type() const override { return MFn::kCamera; }

    // Object space is here the space that the camera's transform lies in, as in Maya.
    MPoint eyePoint(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MVector viewDirection(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MVector upDirection(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MVector rightDirection(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MPoint centerOfInterestPoint(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;

    double centerOfInterest(MStatus* status = nullptr) const { return number("centerOfInterest", status); }
    double focalLength(MStatus* status = nullptr) const { return number("focalLength", status); }
    double horizontalFilmAperture(MStatus* status = nullptr) const { return number("horizontalFilmAperture", status); }
    double verticalFilmAperture(MStatus* status = nullptr) const { return number("verticalFilmAperture", status); }
    double nearClippingPlane(MStatus* status = nullptr) const { return number("nearClipPlane", status); }
    double farClippingPlane(MStatus* status = nullptr) const { return number("farClipPlane", status); }
    double orthoWidth(MStatus* status = nullptr) const { return number("orthographicWidth", status); }
    bool isOrtho(MStatus* status = nullptr) const { return number("orthographic", status) != 0; }
    FilmFit filmFit(MStatus* status = nullptr) const;

    double aspectRatio(MStatus* status = nullptr) const;
    /// Of the film back, in radians.
    double horizontalFieldOfView(MStatus* status = nullptr) const;
    double verticalFieldOfView(MStatus* status = nullptr) const;
    /// Of a picture of the given size, into which the film back is fitted.
    MStatus getPortFieldOfView(int width, int height, double& horizontal, double& vertical) const;

private:
    double number(const char* attribute, MStatus* status) const;
    double angleAcross(double aperture, MStatus* status) const;
    MMatrix frame(MSpace::Space space, MStatus* status) const;
};
