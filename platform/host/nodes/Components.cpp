/*
 * Turns component strings such as "f[0:3]" into face indices and back, and wraps the indices in an
 * object that can travel through the Maya API. Parsing sorts and clips what the strings name,
 * because the run compression and the set operations further down need ascending input. The
 * MFnSingleIndexedComponent methods at the end read the same wrapped indices.
 */
#include "nodes/Components.h"

#include "graph/Error.h"

#include <maya/MFnSingleIndexedComponent.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace host {
namespace {

struct FaceComponent : Object {
    explicit FaceComponent(std::vector<int> indices) : faces(std::move(indices)) {}
    MFn::Type apiType() const override { return MFn::kMeshPolygonComponent; }
    // Answers to the general component types too, so a check for either of them accepts this
    // object.
    bool hasFn(MFn::Type type) const override
    {
        return type == MFn::kComponent || type == MFn::kSingleIndexedComponent || Object::hasFn(type);
    }

    std::vector<int> faces;
};

struct Range {
    int first = 0, last = 0;
    // Compares first, then last; facesIn sorts by this order.
    auto operator<=>(const Range&) const = default;
};

// A single index gives a range of one, and "f[3:5]" gives {3, 5}. Anything left before the closing
// bracket, as in "f[3:5:2]", gives nothing. Bounds are not checked here; facesIn clips them.
std::optional<Range> parseFaces(std::string_view text, int faceCount)
{
    if (text == "f[*]")
        return Range{0, faceCount - 1};
    if (!text.starts_with("f[") || !text.ends_with(']'))
        return std::nullopt;
    // Points at the closing bracket, not past it, so *parsed.ptr can be read even when the number
    // uses up all the digits.
    const char* end = &text.back();
    Range range;
    auto parsed = std::from_chars(text.data() + 2, end, range.first);
    range.last = range.first;
    if (parsed.ec == std::errc() && *parsed.ptr == ':')
        parsed = std::from_chars(parsed.ptr + 1, end, range.last);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(range) : std::nullopt;
}

} // namespace

std::vector<int> facesIn(const ComponentList& list, int faceCount)
{
    std::vector<Range> ranges;
    for (const std::string& text : list)
        if (const auto range = parseFaces(text, faceCount))
            ranges.push_back(*range);
    std::ranges::sort(ranges);
    std::vector<int> faces;
    for (const Range& range : ranges) {
        // As the ranges are sorted, starting after the last face taken drops overlaps: f[0:3] and
        // f[2:5] give 0 to 5. For the first range it also lifts a negative start to 0.
        const int unseen = faces.empty() ? 0 : faces.back() + 1;
        for (int face = std::max(range.first, unseen); face <= std::min(range.last, faceCount - 1); ++face)
            faces.push_back(face);
    }
    return faces;
}

std::vector<int> facesIn(const Value& value, int faceCount)
{
    const auto* list = value.content<ComponentList>();
    return list ? facesIn(*list, faceCount) : std::vector<int>();
}

ComponentList faceList(const std::vector<int>& faces)
{
    ComponentList list;
    // For {0, 1, 2, 3, 7}, last runs to index 3 and gives "f[0:3]"; both then move to index 4,
    // which gives "f[7]".
    for (std::size_t first = 0, last = 0; first < faces.size(); first = ++last) {
        while (last + 1 < faces.size() && faces[last + 1] == faces[last] + 1)
            ++last;
        list.push_back("f[" + std::to_string(faces[first]) + (last > first ? ":" + std::to_string(faces[last]) : "") +
                       "]");
    }
    return list;
}

MObject faceComponent(const std::vector<int>& faces)
{
    return faces.empty() ? MObject() : MObject(std::make_shared<FaceComponent>(faces));
}

std::vector<int> facesOf(const MObject& object)
{
    // The cast fails for host objects of other kinds, which thus count as having no faces.
    const auto* component = dynamic_cast<const FaceComponent*>(object.hostObject().get());
    return component ? component->faces : std::vector<int>();
}

std::vector<int> unite(const std::vector<int>& faces, const std::vector<int>& more)
{
    std::vector<int> result;
    std::ranges::set_union(faces, more, std::back_inserter(result));
    return result;
}

std::vector<int> subtract(const std::vector<int>& faces, const std::vector<int>& unwanted)
{
    std::vector<int> result;
    std::ranges::set_difference(faces, unwanted, std::back_inserter(result));
    return result;
}

} // namespace host

int MFnSingleIndexedComponent::elementCount(MStatus* status) const
{
    host::succeedIf(!m_object.isNull(), status);
    return static_cast<int>(host::facesOf(m_object).size());
}

MStatus MFnSingleIndexedComponent::getElements(MIntArray& elements) const
{
    // A null object leaves the array empty as well as returning failure.
    const std::vector<int> faces = host::facesOf(m_object);
    elements = MIntArray(faces.data(), static_cast<unsigned>(faces.size()));
    return m_object.isNull() ? MS::kFailure : MS::kSuccess;
}
