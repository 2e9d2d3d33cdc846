#include "translators/base/TranslatorKinds.h"

#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorCamera.h"
#include "translators/camera/TranslatorTransform.h"
#include "translators/geometry/TranslatorInstancer.h"
#include "translators/geometry/TranslatorMesh.h"
#include "translators/geometry/TranslatorSubdiv.h"

#include <vector>

namespace {

using enum TranslationPassMode;

template <class T>
TranslatorKind kind(const char* typeName, MFn::Type type, TranslationPassMode mode, unsigned typeId = 0)
{
    return {T::init, T::uninit, {typeName, type, mode, typeId, T::createPrototype}};
}

constexpr TranslationPass locator(const char* typeName, unsigned typeId)
{
    return {typeName, MFn::kLocator, PerObject, typeId};
}

} // namespace

std::span<const TranslatorKind> translatorKinds()
{
    static const std::vector<TranslatorKind> kinds{
        kind<TranslatorMesh>("mesh", MFn::kMesh, Both),

        kind<TranslatorSubdiv>("subdiv", MFn::kSubdiv, MovingTimeIfWarped),

        // TODO(hair): kind<TranslatorPfxGeo>("pfxGeometry", MFn::kPfxGeometry, MovingTime),
        // TODO(hair): kind<TranslatorOrnatrix>("HairShape", MFn::kPluginShape, MovingTime, kOrnatrixHairTypeId),
        // TODO(hair): kind<TranslatorXgen>("xgmSplineDescription", MFn::kPluginShape, MovingTime,
        //                                  kXgenDescriptionTypeId),

        // TODO(fluids): kind<TranslatorFluid>("fluidShape", MFn::kFluid, MovingTimeIfWarped),

        kind<TranslatorInstancer>("instancer", MFn::kInstancer, PerObject),

        kind<TranslatorTransform>("transform", MFn::kTransform, MovingTimeIfWarped),

        kind<TranslatorCamera>("camera", MFn::kCamera, MovingTimeIfWarped),
    };
    return kinds;
}

std::span<const TranslationPass> locatorPasses()
{
    static constexpr TranslationPass passes[] = {
        locator("vantorLight", 0x11A2CA),
        locator("vantorToonPointLight", 0x11A2D1),
        locator("vantorToonDirectionalLight", 0x11A2D2),
        locator("vantorVolume", 0x11A2CB),
        locator("vantorVpakProxy", 0x11A2D0),
        locator("vantorOslGeometry", 0x11A2D5),
    };
    return passes;
}
