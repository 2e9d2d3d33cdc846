/*
 * Rebuilds a mesh from the setAttr statements of a scene file. read() reduces each attribute path
 * to a form without indices and picks the reader by it; lists grow piece by piece, while UV and
 * color sets gather in maps by their index. Faces stay lists of signed edges until finish(), so
 * they may be read before the edges they name. finish() resolves them, completes the sets, checks
 * the result and moves the mesh out, so it must be the last call.
 */
#include "scene/MeshStatements.h"

#include "commands/ValueText.h"
#include "graph/Error.h"

#include <maya/MDistance.h>

#include <algorithm>

namespace host {

/// "uvst[1].uvsp[0:3]" has the form "uvst[].uvsp[]", the set 1 and the range 0 to 3.
struct MeshBuilder::Address {
    std::string form;
    // Stays 0 if the path has a single pair of brackets, as in "uv[0:9]".
    int set = 0;
    IndexRange range;

    /// Lists come in pieces, each of which starts where the last one ended.
    template <class Item, class Read>
    void append(std::vector<Item>& items, ValueReader& values, Read readItem) const
    {
        // After "vt[0:165]" the list holds 166 items, so the next piece must start at 166. A gap
        // or an overlap is an error.
        if (std::size_t(range.first) != items.size())
            throw Error("The mesh data does not continue at index " + std::to_string(items.size()) + ".");
        for (std::size_t i = 0; i < range.size(); ++i)
            items.push_back(readItem());
        values.expectEnd();
    }
};

namespace {

// Limits how many sets there are, not how high their indices go.
constexpr int kMostSets = 256;

/// A file may have been saved with the full names of attributes.
std::string withShortNames(const std::string& form)
{
    static const std::map<std::string, std::string> shortForms{{"vrts[]", "vt[]"},
                                                               {"edge[]", "ed[]"},
                                                               {"face[]", "fc[]"},
                                                               {"normals[]", "n[]"},
                                                               {"creaseData", "cd"},
                                                               {"creaseVertexData", "cvd"},
                                                               {"uvSet[].uvSetName", "uvst[].uvsn"},
                                                               {"uvSet[].uvSetPoints[]", "uvst[].uvsp[]"},
                                                               {"colorSet[].colorName", "clst[].clsn"},
                                                               {"colorSet[].representation", "clst[].rprt"},
                                                               {"colorSet[].colorSetPoints[]", "clst[].clsp[]"},
                                                               // From before there were several UV sets.
                                                               {"uv[]", "uvst[].uvsp[]"}};
    const auto found = shortForms.find(form);
    return found == shortForms.end() ? form : found->second;
}

// Creates the set on first use. An index that already exists is still found once the limit is
// reached.
template <class Set>
Set& setAt(std::map<int, Set>& sets, int index)
{
    if (sets.size() >= kMostSets && !sets.contains(index))
        throw Error("The mesh has too many UV or color sets.");
    return sets[index];
}

// Moves the sets out in the order of their indices and closes gaps: sets 0 and 3 become 0 and 1.
// Faces after the last mapped one get -1 for each corner; a set that maps no face keeps an empty
// list.
template <class Set>
std::vector<Set> finishSets(std::map<int, Set>& sets, std::size_t corners)
{
    std::vector<Set> finished;
    for (auto& [index, set] : sets) {
        if (!set.cornerIds.empty())
            set.cornerIds.resize(corners, -1);
        finished.push_back(std::move(set));
    }
    return finished;
}

std::vector<int> readIndices(ValueReader& values)
{
    std::vector<int> indices(values.count());
    std::ranges::generate(indices, [&] { return values.integer(); });
    return indices;
}

MFloatVector readVector(ValueReader& values, double scale = 1)
{
    // Braces guarantee that the three reads run from left to right, which parentheses would not.
    return {float(values.number() * scale), float(values.number() * scale), float(values.number() * scale)};
}

// One channel is alpha alone over black, three are a color with alpha 1, and any other number
// reads all four.
MColor readColor(ValueReader& values, std::size_t channels)
{
    MColor color(0, 0, 0, 1);
    if (channels != 1)
        color = {float(values.number()), float(values.number()), float(values.number())};
    if (channels != 3)
        color.a = float(values.number());
    return color;
}

void readCreases(std::map<int, double>& creases, ValueReader& values)
{
    values.string(); // "Index_Data"
    values.string(); // the kind of component
    for (std::size_t left = values.count(2); left > 0; --left) {
        // Read in a statement of its own, because in an assignment the right side is evaluated
        // first. An index that comes twice keeps its last value.
        const int index = values.integer();
        creases[index] = values.number();
    }
}

} // namespace

// Each pair of brackets is emptied into the form. ".uvst[1].uvsp[0:3]" first adds "uvst[]" and
// sets the set to 1, then adds ".uvsp[]" and reads the range, since that bracket ends the path.
MeshBuilder::Address MeshBuilder::parseAddress(const std::string& path)
{
    Address address;
    // Without a dot, npos + 1 wraps to 0 and the whole path is taken.
    std::size_t position = path.find('.') + 1;
    for (std::size_t open; (open = path.find('[', position)) != std::string::npos;) {
        // A bracket that is never closed runs to the end of the path and counts as the last one.
        const std::size_t close = std::min(path.find(']', open), path.size());
        address.form += path.substr(position, open - position) + "[]";
        if (close + 1 < path.size())
            address.set = IndexRange::parse(path.substr(open + 1, close - open - 1)).first;
        else
            address.range = IndexRange::parse(path.substr(open + 1, close - open - 1));
        position = std::min(close + 1, path.size());
    }
    address.form = withShortNames(address.form + path.substr(position));
    return address;
}

bool MeshBuilder::read(const SetAttrCall& call)
{
    const Address address = parseAddress(call.plug);
    const std::string& form = address.form;
    if (call.values.empty()) // only announces a size
        return form == "vt" || form == "ed" || form == "fc" || form == "n" || form.starts_with("uvst") ||
               form.starts_with("clst");

    ValueReader values(call.values);
    if (form == "vt[]") {
        // Points are in the UI unit in force at this moment: in metres the scale is 100, so 0.5 is
        // stored as 50.
        const double scale = MDistance::uiToInternal(1);
        address.append(m_mesh.points, values, [&] { return readVector(values, scale); });
    } else if (form == "ed[]") {
        address.append(m_mesh.edges, values, [&] {
            return MeshEdge{values.integer(), values.integer(), values.integer() != 0};
        });
    } else if (form == "n[]" && std::size_t(address.range.first) == m_mesh.lockedNormals.size()) {
        // Normals that do not continue the list never get here. They fall through to readSet(),
        // which returns false instead of throwing.
        address.append(m_mesh.lockedNormals, values, [&] { return readVector(values); });
    } else if (form == "fc[]") {
        readFaces(address, values);
    } else if (form == "cd" || form == "cvd") {
        readCreases(form == "cd" ? m_mesh.edgeCreases : m_mesh.vertexCreases, values);
    } else {
        return readSet(address, values);
    }
    return true;
}

// Returns false for an unknown form, and for a piece of UVs or colors that does not continue its
// list. The test for that already creates the set, so the plain lookups by index below it find
// one.
bool MeshBuilder::readSet(const Address& address, ValueReader& values)
{
    const std::size_t first = address.range.first;
    if (address.form == "uvst[].uvsn") {
        setAt(m_uvSets, address.set).name = values.string();
    } else if (address.form == "uvst[].uvsp[]" && first == setAt(m_uvSets, address.set).u.size()) {
        UvSet& set = m_uvSets[address.set];
        address.append(set.u, values, [&] {
            const double u = values.number();
            // append() stores only u, so v is stored here in step with it.
            set.v.push_back(float(values.number()));
            return float(u);
        });
    } else if (address.form == "clst[].clsn") {
        setAt(m_colorSets, address.set).name = values.string();
    } else if (address.form == "clst[].rprt") {
        const int channels = values.integer();
        setAt(m_colorSets, address.set).channels = channels == 1 || channels == 3 ? channels : 4;
    } else if (address.form == "clst[].clsp[]" && first == setAt(m_colorSets, address.set).colors.size()) {
        // The values themselves tell the number of channels, whatever "rprt" said: 12 values for
        // the range 0 to 3 make three channels each.
        const std::size_t channels = values.remaining() / address.range.size();
        address.append(m_colorSets[address.set].colors, values, [&] { return readColor(values, channels); });
    } else {
        return false;
    }
    return true;
}

// Reads a run of records, each a keyword with its indices. "f" starts a face, and the mapping
// records after it belong to that face until an "h" starts a hole.
void MeshBuilder::readFaces(const Address& address, ValueReader& values)
{
    if (std::size_t(address.range.first) != m_mesh.faceSizes.size())
        throw Error("The faces do not continue at index " + std::to_string(m_mesh.faceSizes.size()) + ".");
    bool inOutline = false; // as opposed to a hole, or before the first face
    while (values.remaining() > 0) {
        const std::string record = values.string();
        if (record == "f") {
            const std::vector<int> edges = readIndices(values);
            m_mesh.faceSizes.push_back(int(edges.size()));
            m_signedEdges.insert(m_signedEdges.end(), edges.begin(), edges.end());
            inOutline = true;
        } else if (record == "mu" || record == "mc" || record == "mf") {
            // "mf" carries no set index and means set 0.
            const int set = record == "mf" ? 0 : values.integer();
            if (inOutline)
                readCornerIds(record == "mc" ? setAt(m_colorSets, set).cornerIds : setAt(m_uvSets, set).cornerIds,
                              values);
            else
                readIndices(values);
        } else if (record == "h" || record == "mh" || record == "fc") {
            // The indices of skipped records must still be read, or the next keyword would not be
            // where it is expected.
            readIndices(values);
            // After a hole, mappings are the hole's own and are dropped until the next "f".
            inOutline = inOutline && record != "h";
            m_skippedHoles = m_skippedHoles || record == "h";
        } else {
            throw Error("Unknown record '" + record + "' in polyFaces.");
        }
    }
    // Faces are counted as they come, so the range is checked last: 500 to 999 must leave exactly
    // 1000 faces.
    if (m_mesh.faceSizes.size() != address.range.first + address.range.size())
        throw Error("The number of faces does not match the range of indices.");
}

// Needs a face to have been read, which inOutline ensures. If only the second of two quads is
// mapped, the list is first filled to 4 with -1, then takes the given ids and ends at 8. The first
// resize also drops an earlier list for the same face, and the last one pads or cuts a list of the
// wrong length.
void MeshBuilder::readCornerIds(std::vector<int>& ids, ValueReader& values)
{
    const std::vector<int> given = readIndices(values);
    ids.resize(m_signedEdges.size() - m_mesh.faceSizes.back(), -1);
    ids.insert(ids.end(), given.begin(), given.end());
    ids.resize(m_signedEdges.size(), -1);
}

std::optional<Mesh> MeshBuilder::finish()
{
    if (m_mesh.points.empty() && m_mesh.faceSizes.empty())
        return std::nullopt;
    for (const int signedEdge : m_signedEdges) {
        // -1 is edge 0 backwards and -5 is edge 4 backwards. Adding 1 before negating keeps the
        // lowest int from overflowing.
        const std::size_t edge = signedEdge < 0 ? -(signedEdge + 1) : signedEdge;
        if (edge >= m_mesh.edges.size())
            throw Error("A face uses the edge " + std::to_string(edge) + ", which the mesh does not have.");
        m_mesh.cornerEdges.push_back(int(edge));
        // A corner's vertex is the one where the face enters the edge. If edge 4 runs from 7 to 9,
        // then 4 gives 7 and -5 gives 9.
        m_mesh.cornerVertices.push_back(signedEdge < 0 ? m_mesh.edges[edge].to : m_mesh.edges[edge].from);
    }
    const std::size_t corners = m_signedEdges.size();
    m_mesh.uvSets = finishSets(m_uvSets, corners);
    if (!m_mesh.uvSets.empty() && m_mesh.uvSets[0].name.empty())
        m_mesh.uvSets[0].name = "map1";
    m_mesh.colorSets = finishSets(m_colorSets, corners);
    // Holes have normals too, and those after the first would land on the wrong corners.
    if (m_mesh.lockedNormals.size() != corners && m_mesh.lockedNormals.size() != m_mesh.points.size())
        m_mesh.lockedNormals.clear();
    // Code that indexes by these ids, such as the subdivision, relies on this check.
    if (!m_mesh.isConsistent())
        throw Error("The mesh refers to vertices, UVs or colors that it does not have.");
    // A member is not moved by a plain return, so without std::move the whole mesh would be
    // copied.
    return std::move(m_mesh);
}

} // namespace host
