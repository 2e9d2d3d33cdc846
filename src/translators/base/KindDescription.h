// What a kind of translator says about itself: its Maya node type and the extension attributes that it puts there.
#pragma once

#include "translators/base/ExtAttribute.h"
#include "translators/base/TranslatorData.h"

#include <maya/MFn.h>

/// Which of the common attributes a kind has, and where they differ from kind to kind.
struct CommonAttributeOptions {
    /// Without one, the kind has only the samples-per-frame and animator-data attributes.
    bool objectLayer = false;
    bool samplesPerFrameKeyable = true;
    AnimatorDataMode::Mode animatorData = AnimatorDataMode::Automatic;
    /// The fields of `vntGeomType`, which scene files store and nothing reads. Without any, the kind lacks it.
    EnumFields geometryTypes;
    int geometryType = 0;

    struct Names {
        CommonAttr::Index attribute;
        const char* shortName;
        const char* longName = nullptr; ///< null keeps the usual one
    };
    std::vector<Names> otherNames;
};

struct KindDescription {
    const char* nodeType = "";
    MFn::Type functionSet = MFn::kInvalid;
    /// Another Maya plug-in brings the node type. The kind lies dormant while that one is not loaded.
    bool fromOtherPlugin = false;
    CommonAttributeOptions common;
    /// The kind's own, which follow the common ones.
    std::vector<ExtAttribute> attributes;
};

/// The rows of a kind's common attributes, in the order in which they are added.
std::vector<ExtAttribute> commonAttributeRows(const CommonAttributeOptions& options, CommonAttributes& handles,
                                              MObject& geometryTypeHandle);
