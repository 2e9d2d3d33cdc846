// What the kinds share when they read one time sample from Maya.
#pragma once

#include "core/Report.h"

#include <maya/MDataHandle.h>
#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MTime.h>
#include <vantor/Values.h>

/// A plug's data in some context, which Maya keeps for as long as this lives.
class PlugValue {
public:
    PlugValue(const MPlug& plug, const MDGContext& context);
    ~PlugValue();
    PlugValue(const PlugValue&) = delete;
    PlugValue& operator=(const PlugValue&) = delete;

    const MStatus& status() const { return m_Status; }
    MObject data() const { return m_Handle.data(); }

    /// Attaches a function set to the data, or reports why that can't be done.
    bool attach(MFnBase& functionSet, double frame) const;

private:
    MPlug m_Plug;
    MStatus m_Status;
    MDataHandle m_Handle;
};

/// Words the messages about one sample of one object.
struct SampleReport {
    const MString& nodeName;
    double frame;

    /// `object: "name" (frame: 1)`, or `object: "name" (UV set "map1", frame: 1)`.
    MString object() const;
    MString object(const char* setKind, const MString& setName) const;

    /// Reports that getting `what` from Maya has failed.
    Failure error(const char* what, const MStatus& status) const;
};

/// Maya shows another frame than the one that the engine's scene was built around. No edit is followed then.
bool isOffFrame();

/// Leaves Maya's time alone if it is there already, since setting it evaluates the scene.
MStatus moveTimeTo(const MTime& time);

/// For objects that follow only Maya's real time. Both report a failure.
bool goToSampleFrame(double frame);
bool restoreInitialFrame(double frame);

/// Maya multiplies row vectors and the engine column vectors.
Vantor::Matrix<float> toEngineMatrix(const MMatrix& matrix);
