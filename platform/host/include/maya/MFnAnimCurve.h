/*
 * Reads the keys of an animation curve by index and evaluates the curve at a given time. Keys lie
 * at times or at plain numbers, so test isTimeInput() or isUnitlessInput() before choosing time()
 * or unitlessInput().
 */
#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>

/// Reads an animation curve. Values are in internal units.
class MFnAnimCurve : public MFnDependencyNode {
public:
    MFnAnimCurve() = default;
    // Attaches in this body and not through a base constructor, because the virtual type()
    // resolves to this class only once the bases are built.
    MFnAnimCurve(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kAnimCurve; }

    bool isTimeInput(MStatus* status = nullptr) const;
    bool isUnitlessInput(MStatus* status = nullptr) const;
    // Key indices run from zero to one less than this.
    unsigned numKeys(MStatus* status = nullptr) const;
    MTime time(unsigned index, MStatus* status = nullptr) const;
    double unitlessInput(unsigned index, MStatus* status = nullptr) const;
    double value(unsigned index, MStatus* status = nullptr) const;
    double evaluate(const MTime& time, MStatus* status = nullptr) const;
};
