// Attributes that hold one to four numbers.
#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

// Makes numeric attributes and handles their limits and defaults. The public setters, getters and
// has-queries are thin wrappers: each picks a Setting and passes it to the private set, get or
// has. Setters hand over a list of one to three numbers, the limit getters read back component 0,
// and getDefault reads as many components as it is given variables.
class MFnNumericAttribute : public MFnAttribute {
public:
    MFnNumericAttribute() = default;
    MFnNumericAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kNumericAttribute; }

    /// A type of several numbers gets children whose names end in 0, 1, 2.
    MObject create(const MString& name, const MString& shortName, MFnNumericData::Type numericType, double initial = 0,
                   MStatus* status = nullptr);
    // Builds the parent from child attributes that already exist. The third is optional, but a
    // caller who wants a status for two children must pass MObject::kNullObj explicitly, because
    // status comes after it.
    MObject create(const MString& name, const MString& shortName, const MObject& child1, const MObject& child2,
                   const MObject& child3 = MObject::kNullObj, MStatus* status = nullptr);
    MObject createColor(const MString& name, const MString& shortName, MStatus* status = nullptr);
    MObject createPoint(const MString& name, const MString& shortName, MStatus* status = nullptr);

    MFnNumericData::Type unitType(MStatus* status = nullptr) const;
    MObject child(unsigned index, MStatus* status = nullptr) const;

    // Each takes one number per component; a single one serves for all.
    MStatus setDefault(double value) { return set(kDefault, {value}); }
    MStatus setDefault(double x, double y) { return set(kDefault, {x, y}); }
    MStatus setDefault(double x, double y, double z) { return set(kDefault, {x, y, z}); }
    MStatus setMin(double value) { return set(kMin, {value}); }
    MStatus setMin(double x, double y) { return set(kMin, {x, y}); }
    MStatus setMin(double x, double y, double z) { return set(kMin, {x, y, z}); }
    MStatus setMax(double value) { return set(kMax, {value}); }
    MStatus setMax(double x, double y) { return set(kMax, {x, y}); }
    MStatus setMax(double x, double y, double z) { return set(kMax, {x, y, z}); }
    MStatus setSoftMin(double value) { return set(kSoftMin, {value}); }
    MStatus setSoftMax(double value) { return set(kSoftMax, {value}); }

    bool hasMin(MStatus* status = nullptr) const { return has(kMin, status); }
    bool hasMax(MStatus* status = nullptr) const { return has(kMax, status); }
    bool hasSoftMin(MStatus* status = nullptr) const { return has(kSoftMin, status); }
    bool hasSoftMax(MStatus* status = nullptr) const { return has(kSoftMax, status); }
    // Reads the first component's limit, as do the three getters below. After setMin(1, 2, 3) the
    // value asked for here is the 1.
    MStatus getMin(double& value) const { return get(kMin, 0, value); }
    MStatus getMax(double& value) const { return get(kMax, 0, value); }
    MStatus getSoftMin(double& value) const { return get(kSoftMin, 0, value); }
    MStatus getSoftMax(double& value) const { return get(kSoftMax, 0, value); }

    /// Takes one variable per component.
    template <class... Numbers>
    MStatus getDefault(Numbers&... values) const
    {
        unsigned component = 0;
        double value = 0;
        // The fold runs left to right and stops at the first component that get refuses, so
        // variables before that one are already overwritten when the call fails. The ", true"
        // keeps an assigned value of 0 from counting as a failure. For getDefault(r, g, b),
        // component goes 0, 1, 2, and each double is cast to its variable's own type.
        const bool found = ((get(kDefault, component++, value) && (values = static_cast<Numbers>(value), true)) && ...);
        return found ? MStatus::kSuccess : MStatus::kFailure;
    }

private:
    // Selects which stored setting the three private functions below work on, so that limits and
    // defaults share one path.
    enum Setting { kMin, kMax, kSoftMin, kSoftMax, kDefault };
    MStatus set(Setting setting, std::initializer_list<double> values);
    MStatus get(Setting setting, unsigned component, double& value) const;
    bool has(Setting setting, MStatus* status) const;
};
