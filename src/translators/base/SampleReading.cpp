/*
 * Reads single time samples of Maya data and words the errors that this can raise. A PlugValue
 * evaluates its plug when it is built and gives the handle back when it dies, so what attach()
 * connects to a function set must be used before then. SampleReport supplies the object and frame
 * for messages. Where a context isn't enough, goToSampleFrame moves Maya's real time before
 * sampling and restoreInitialFrame puts it back afterwards.
 */
#include "translators/base/SampleReading.h"

#include "render/FrameName.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MAnimControl.h>

// Evaluating the handle writes m_Status, so m_Status has to be declared before m_Handle. In the
// reverse order its own initialisation would wipe out the result.
PlugValue::PlugValue(const MPlug& plug, const MDGContext& context)
    : m_Plug(plug), m_Handle(plug.asMDataHandle(context, &m_Status))
{
}

PlugValue::~PlugValue()
{
    // There is a handle to give back only if the evaluation succeeded.
    if (m_Status)
        m_Plug.destructHandle(m_Handle);
}

bool PlugValue::attach(MFnBase& functionSet, double frame) const
{
    const auto plugName = [&] { return inQuotes(m_Plug.name()); };
    const auto when = [&] { return " (frame: " + frameName(frame) + ")"; };
    if (!m_Status)
        return reportError("Vantor: Error getting plug's animated data: " + plugName() + when() + ": ", m_Status);
    const MObject object = data();
    if (object.isNull())
        return reportError("Vantor: no value in " + plugName() + " plug" + when());
    if (const MStatus status = functionSet.setObject(object); !status)
        return reportError("Vantor: Error getting value of " + plugName() + " plug" + when() + ": ", status);
    return true;
}

MString SampleReport::object() const
{
    return "object: " + inQuotes(nodeName) + " (frame: " + frameName(frame) + ")";
}

MString SampleReport::object(const char* setKind, const MString& setName) const
{
    return "object: " + inQuotes(nodeName) + " (" + setKind + " " + inQuotes(setName) + ", frame: " + frameName(frame) +
           ")";
}

Failure SampleReport::error(const char* what, const MStatus& status) const
{
    return reportError(MString("Vantor: Error getting ") + what + " of " + object() + ": ", status);
}

bool isOffFrame()
{
    return MAnimControl::currentTime().as(MTime::uiUnit()) != NodeVantorSettings::m_Settings.loadedFrame;
}

MStatus moveTimeTo(const MTime& time)
{
    return MAnimControl::currentTime() == time ? MStatus() : MAnimControl::setCurrentTime(time);
}

bool goToSampleFrame(double frame)
{
    if (!moveTimeTo(MTime(frame, MTime::uiUnit())))
        return reportError("Vantor: error setting frame " + frameName(frame) + " for scene translation");
    return true;
}

bool restoreInitialFrame(double frame)
{
    if (!moveTimeTo(MTime(frame, MTime::uiUnit())))
        return reportError("Vantor: error re-setting initial frame " + frameName(frame) + " after scene translation");
    return true;
}

// Transposes while copying. Maya keeps the translation in row 3, so matrix(3, 0) lands in m[0][3].
// Maya's fourth column has no place in the 3x4 result and is dropped.
Vantor::Matrix<float> toEngineMatrix(const MMatrix& matrix)
{
    Vantor::Matrix<float> result;
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 4; ++column)
            result.m[row][column] = static_cast<float>(matrix(column, row));
    }
    return result;
}
