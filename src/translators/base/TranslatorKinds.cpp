#include "translators/base/TranslatorKinds.h"

#include "nodes/lights/GeometryLocators.h"
#include "nodes/lights/NodeLight.h"
#include "nodes/lights/NodeVolume.h"
#include "nodes/lights/ToonLights.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorCamera.h"
#include "translators/camera/TranslatorTransform.h"
#include "translators/geometry/TranslatorInstancer.h"
#include "translators/geometry/TranslatorMesh.h"
#include "translators/geometry/TranslatorSubdiv.h"
#include "translators/hair/TranslatorFluid.h"
#include "translators/hair/TranslatorOrnatrix.h"
#include "translators/hair/TranslatorPfxGeo.h"
#include "translators/hair/TranslatorXgen.h"

#include <vector>

namespace {

using enum TranslationPassMode;

template <class T>
TranslatorKind kind(const char* typeName, MFn::Type type, TranslationPassMode mode, unsigned typeId = 0)
{
    return {T::init, T::uninit, {typeName, type, mode, typeId, T::createPrototype}};
}

template <class Node>
TranslationPass locator()
{
    return {Node::m_szTypeName, MFn::kLocator, PerObject, Node::id.id()};
}

} // namespace

std::span<const TranslatorKind> translatorKinds()
{
    static const std::vector<TranslatorKind> kinds{
        kind<TranslatorMesh>("mesh", MFn::kMesh, Both),
        kind<TranslatorSubdiv>("subdiv", MFn::kSubdiv, MovingTimeIfWarped),
        kind<TranslatorPfxGeo>("pfxGeometry", MFn::kPfxGeometry, MovingTime),
        kind<TranslatorOrnatrix>("HairShape", MFn::kPluginShape, MovingTime, kOrnatrixHairTypeId),
        kind<TranslatorXgen>("xgmSplineDescription", MFn::kPluginShape, MovingTime, kXgenDescriptionTypeId),
        kind<TranslatorFluid>("fluidShape", MFn::kFluid, MovingTimeIfWarped),
        kind<TranslatorInstancer>("instancer", MFn::kInstancer, PerObject),
        kind<TranslatorTransform>("transform", MFn::kTransform, MovingTimeIfWarped),
        kind<TranslatorCamera>("camera", MFn::kCamera, MovingTimeIfWarped),
    };
    return kinds;
}

std::span<const TranslationPass> locatorPasses()
{
    static const TranslationPass passes[] = {
        locator<NodeLight>(),  locator<NodeToonPointLight>(), locator<NodeToonDirectionalLight>(),
        locator<NodeVolume>(), locator<NodeVpakProxy>(),      locator<NodeOslGeometry>(),
    };
    return passes;
}
