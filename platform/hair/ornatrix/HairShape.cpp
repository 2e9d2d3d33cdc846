// The plug-in "Ornatrix": a shape that answers the hair interface from its attributes.
#include "StrandAttributes.h"

#include <Ephere/IHair.h>
#include <Ephere/IInterfaceProvider.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxSurfaceShape.h>

#include <numeric>
#include <string_view>
#include <utility>

namespace {

using Ephere::Ornatrix::IHair;
using Ephere::Ornatrix::Vector3;

constexpr const char* kProcedures = "global proc OxSetIsRendering(int $isRendering)"
                                    "{ global int $gOxIsRendering; $gOxIsRendering = $isRendering; }";

// Checks the whole range before it copies, so a refused query leaves the caller's array untouched.
template <class Source, class T>
bool copyRange(const MArrayOf<Source>& source, long first, int count, T* result)
{
    // Of 10 elements, 3 from index 8 are refused, while 0 from index 10 are accepted.
    if (first < 0 || count < 0 || first + count > source.length())
        return false;
    std::transform(source.begin() + first, source.begin() + first + count, result, [](const Source& value) {
        if constexpr (std::is_same_v<T, Vector3>)
            return T{static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z)};
        else
            return static_cast<T>(value);
    });
    return true;
}

// Hands out its own address as the interface provider, and itself again as the hair interface. The
// queries read a cached copy of the attributes, which the first query after a change renews.
class HairShape final : public MPxSurfaceShape, Ephere::IInterfaceProvider, IHair {
public:
    static inline const MTypeId id{0x12440002};

    // Maya takes this pointer for an MPxNode. With several base classes, that part need not start
    // at the object's own address, so the cast must happen before the type is lost.
    static void* creator() { return static_cast<MPxNode*>(new HairShape); }

    static MStatus initialize()
    {
        s_strands.add();
        s_ids = addArrayAttribute("strandIds", "stid", MFnData::kIntArray);
        MFnNumericAttribute provider;
        s_provider = provider.create("interfaceProvider", "ifp", MFnNumericData::kAddr);
        provider.setWritable(false);
        // An address means nothing in another session, so it must not get into a scene file.
        provider.setStorable(false);
        provider.setHidden(true);
        // Makes Maya ask getInternalValue when the plug is read.
        provider.setInternal(true);
        return addAttribute(s_provider);
    }

    bool getInternalValue(const MPlug&, MDataHandle& handle) override
    {
        // The reader casts the address straight back to IInterfaceProvider, so it has to point at
        // exactly that base. The plug needs no test, as this is the one attribute that the class
        // makes internal.
        handle.setInt64(reinterpret_cast<MInt64>(static_cast<IInterfaceProvider*>(this)));
        return true;
    }

    MStatus setDependentsDirty(const MPlug&, MPlugArray&) override
    {
        // Just marks the cache, because pulling values while Maya still passes on the dirty state
        // would be too early. Whichever plug is dirtied, the hair is read again at the next query.
        m_isStale = true;
        return MS::kSuccess;
    }

private:
    struct Hair : Strands {
        MIntArray firstVertices, ids;
    };

    OwnedInterface QueryInterface(const char* name, int version) override
    {
        const bool isHair = std::string_view(name) == "outputHair" && version == IHair::IID;
        // The deleter does nothing: the shape belongs to Maya, and the shared pointer that
        // GetInterface builds from this must not delete it. The cast picks the base to which the
        // void pointer is later cast back.
        return {isHair ? static_cast<IHair*>(this) : nullptr, [](void*) {}};
    }

    int GetStrandCount() const override { return static_cast<int>(hair().pointCounts.length()); }

    bool GetStrandPointCounts(int firstStrand, int count, int* result) const override
    {
        return copyRange(hair().pointCounts, firstStrand, count, result);
    }

    bool GetStrandFirstVertexIndices(int firstStrand, int count, int* result) const override
    {
        return copyRange(hair().firstVertices, firstStrand, count, result);
    }

    bool GetTextureCoordinates(int channel, int firstStrand, int count, Vector3* result,
                               StrandDataType type) const override
    {
        return channel == 0 && type == PerStrand && copyRange(hair().uvs, firstStrand, count, result);
    }

    bool GetWidths(int firstVertex, int count, float* result) const override
    {
        return copyRange(hair().widths, firstVertex, count, result);
    }

    bool GetStrandIds(int firstStrand, int count, unsigned* result) const override
    {
        return copyRange(hair().ids, firstStrand, count, result);
    }

    bool GetStrandPoints(int strand, int firstPoint, int count, Vector3* result, CoordinateSpace space) const override
    {
        const Hair& all = hair();
        // As an unsigned number, a negative strand is too large and fails the same test. If a
        // negative point count left the first vertices empty, each strand is refused here.
        return space == Object && static_cast<unsigned>(strand) < all.firstVertices.length() && firstPoint >= 0 &&
               count <= all.pointCounts[strand] - firstPoint &&
               copyRange(all.points, long{all.firstVertices[strand]} + firstPoint, count, result);
    }

    const Hair& hair() const
    {
        // The mark is cleared before the read, so a change that arrives during it is kept for the
        // next query.
        if (std::exchange(m_isStale, false))
            m_hair = readHair();
        return m_hair;
    }

    /// Strands without ids are numbered from 0. A negative point count leaves them without first vertices.
    Hair readHair() const
    {
        const auto value = [this](const MObject& attribute) { return MPlug(thisMObject(), attribute).asMObject(); };
        Hair result{s_strands.read(value), {}, MFnIntArrayData(value(s_ids)).array()};
        const MIntArray& counts = result.pointCounts;
        if (std::ranges::none_of(counts, [](int count) { return count < 0; })) {
            result.firstVertices.setLength(counts.length());
            // Point counts of 3, 4 and 2 give the first vertices 0, 3 and 7.
            std::exclusive_scan(counts.begin(), counts.end(), result.firstVertices.begin(), 0L);
        }
        // Just an empty list is replaced. Ids that are too few stay as they are, and a query
        // beyond them answers false.
        if (result.ids.length() == 0) {
            result.ids.setLength(counts.length());
            std::iota(result.ids.begin(), result.ids.end(), 0);
        }
        return result;
    }

    static inline StrandAttributes s_strands;
    static inline MObject s_ids, s_provider;

    // The queries are const but renew these two when needed.
    mutable Hair m_hair;
    mutable bool m_isStale = true;
};

} // namespace

MStatus initializePlugin(MObject object)
{
    MFnPlugin plugin(object, "Vantor (stand-in)", "1.0");
    const MStatus status =
        plugin.registerShape("HairShape", HairShape::id, HairShape::creator, HairShape::initialize, nullptr);
    // The script runs after a successful registration, and its own failure fails the loading of
    // the plug-in.
    return status ? MGlobal::executeCommand(kProcedures) : status;
}

MStatus uninitializePlugin(MObject object)
{
    return MFnPlugin(object).deregisterNode(HairShape::id);
}
