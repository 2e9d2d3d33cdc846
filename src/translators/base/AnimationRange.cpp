// Finds out whether anything animates a node, and in which frames, by walking the nodes that drive it.
#include "nodes/base/Plugs.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimUtil.h>
#include <maya/MFnAnimCurve.h>
#include <maya/MFnDagNode.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

// Starts out empty, with the start above the end. Including a first range in it therefore yields
// exactly that range, and including an empty one changes nothing.
struct Range {
    double start = std::numeric_limits<double>::max();
    double end = std::numeric_limits<double>::lowest();

    void include(const Range& other) { *this = {std::min(start, other.start), std::max(end, other.end)}; }
};

bool isSimulatedOrPosed(const MObject& node)
{
    return node.hasFn(MFn::kHairSystem) || node.hasFn(MFn::kJoint);
}

/// Drivers whose output follows the time in ways that no keys tell.
bool isProcedural(const MObject& node)
{
    constexpr unsigned cacheReaderIds[] = {0x82697, 0x5043544C};
    return node.hasFn(MFn::kExpression) || node.hasFn(MFn::kChoice) ||
           std::ranges::count(cacheReaderIds, MFnDependencyNode(node).typeId().id()) > 0;
}

// Yields a null object for a plug without a source, which visitDriver() skips.
MObject sourceNode(const MPlug& plug)
{
    const MPlug source = Plugs::source(plug);
    return source.isNull() ? MObject::kNullObj : source.node();
}

bool isParticleMesh(const MObject& node)
{
    if (!node.hasFn(MFn::kMesh))
        return false;
    const MObject source = sourceNode(MFnDependencyNode(node).findPlug("inMesh"));
    return source.hasFn(MFn::kParticle) || source.hasFn(MFn::kNParticle);
}

// A curve keeps its keys in ascending order, so the first and the last bound it. Without keys the
// range stays empty.
Range keyRange(const MFnAnimCurve& curve)
{
    const auto input = [&](unsigned key) {
        return curve.isUnitlessInput() ? curve.unitlessInput(key) : curve.time(key).as(MTime::uiUnit());
    };
    return curve.numKeys() == 0 ? Range() : Range{input(0), input(curve.numKeys() - 1)};
}

// Walks upstream depth first and widens m_Found until it covers the asked range, at which point
// the rest of the graph is skipped.
class AnimationWalk {
public:
    AnimationWalk(const Range& asked, const MObject& samplesAttribute)
        : m_Asked(asked), m_SamplesAttribute(samplesAttribute)
    {
    }

    void visit(const MObject& node, bool checkParents)
    {
        // Visits are remembered separately for each value of checkParents, because a node seen
        // without its parents' animation may still yield more with it.
        if (isComplete() || !m_Visited[checkParents].insert(node).second)
            return;
        if (isSimulatedOrPosed(node) || isParticleMesh(node))
            return coverAll();
        addKeys(animatedRange(node, checkParents));

        m_OnPath.insert(node);
        // A camera moves with its transform, which is its DAG parent and not a connection, so the
        // walk has to go there explicitly.
        if (node.hasFn(MFn::kCamera)) {
            const MFnDagNode camera(node);
            for (unsigned i = 0; i < camera.parentCount(); ++i)
                visitDriver(camera.parent(i), true);
        }
        MPlugArray plugs;
        // The list includes outgoing plugs as well. One without a source leads to a null node and
        // is dropped.
        if (!isComplete())
            MFnDependencyNode(node).getConnections(plugs);
        for (unsigned i = 0; i < plugs.length() && !isComplete(); ++i)
            visitDriver(sourceNode(plugs[i]), checkParents);
        m_OnPath.erase(node);
    }

    bool isAnimated() const { return m_bAnimated; }
    const Range& found() const { return m_Found; }

private:
    using NodeSet = std::unordered_set<MObjectHandle, ObjectHash>;

    bool isComplete() const { return m_Found.start <= m_Asked.start && m_Found.end >= m_Asked.end; }

    void coverAll()
    {
        m_Found = m_Asked;
        m_bAnimated = true;
    }

    void visitDriver(const MObject& node, bool checkParents)
    {
        // A node on the current path is being examined already. m_Visited alone would let a cycle
        // enter it again with the other checkParents.
        if (node.isNull() || node.hasFn(MFn::kHyperLayout) || m_OnPath.contains(node))
            return;
        if (isProcedural(node))
            coverAll();
        else
            visit(node, checkParents);
    }

    Range animatedRange(const MObject& node, bool checkParents) const
    {
        Range keys;
        MPlugArray plugs;
        MAnimUtil::findAnimatedPlugs(node, plugs, checkParents);
        for (unsigned i = 0; i < plugs.length(); ++i) {
            // Keys on the sample count change how finely the mesh is sampled, not the mesh itself.
            if (node.hasFn(MFn::kMesh) && plugs[i] == m_SamplesAttribute)
                continue;
            MObjectArray sources;
            MAnimUtil::findAnimation(plugs[i], sources);
            for (unsigned j = 0; j < sources.length(); ++j) {
                // An animation source other than a curve has no keys to read, so the whole asked
                // range counts.
                if (!sources[j].hasFn(MFn::kAnimCurve))
                    return m_Asked;
                keys.include(keyRange(MFnAnimCurve(sources[j])));
            }
        }
        return keys;
    }

    /// Widens the range to whole frames. An end that misses the asked span falls back to that span's.
    void addKeys(const Range& keys)
    {
        // Catches a curve without keys and one with a single key, which holds its value constant.
        if (keys.end <= keys.start)
            return;
        m_bAnimated = true;
        m_Found.include(keys);
        // Asked for 1 to 100, keys from -5 to 20.6 give 1 to 21: the start lies before the asked
        // range and falls back to 1, and the end is rounded up.
        m_Found.start = std::floor(m_Found.start);
        if (m_Found.start < m_Asked.start || m_Found.start > m_Found.end)
            m_Found.start = m_Asked.start;
        m_Found.end = std::ceil(m_Found.end);
        if (m_Found.end > m_Asked.end || m_Found.end < m_Found.start)
            m_Found.end = m_Asked.end;
    }

    const Range m_Asked;
    const MObject m_SamplesAttribute;
    Range m_Found;
    bool m_bAnimated = false;
    NodeSet m_OnPath;
    NodeSet m_Visited[2]; // without and with the parents' animation
};

} // namespace

// On entry start and end hold the asked range, on return the range found. If nothing animates the
// node, they come back as an empty range, with start above end. An asked range without length is
// returned untouched, as is that of a hyperLayout node, which counts as animated.
bool TranslatorBase::isNodeAnimated(const MObject& node, double& start, double& end, bool checkParents) const
{
    if (start >= end)
        return false;
    if (node.hasFn(MFn::kHyperLayout))
        return true;
    AnimationWalk walk({start, end}, m_CommonAttrs[CommonAttr::SamplesPerFrame]);
    walk.visit(node, checkParents);
    start = walk.found().start;
    end = walk.found().end;
    return walk.isAnimated();
}
