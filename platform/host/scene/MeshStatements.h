// The setAttr statements in which a scene file holds the geometry of a mesh.
#pragma once

#include "commands/SetAttr.h"
#include "nodes/mesh/Mesh.h"

#include <optional>

namespace host {

class ValueReader;

/// Collects the statements of one mesh. It grows only by the values that they hold, whatever indices they claim.
class MeshBuilder {
public:
    /// False if the statement is not about geometry. Throws Error if it is malformed.
    bool read(const SetAttrCall& call);
    /// Nothing if there were no vertices. Throws Error if the parts do not fit together.
    std::optional<Mesh> finish();
    bool skippedHoles() const { return m_skippedHoles; }

private:
    struct Address;
    static Address parseAddress(const std::string& path);

    bool readSet(const Address& address, ValueReader& values);
    void readFaces(const Address& address, ValueReader& values);
    void readCornerIds(std::vector<int>& ids, ValueReader& values);

    Mesh m_mesh;
    std::vector<int> m_signedEdges; // per corner; an edge that runs backwards is -index - 1
    std::map<int, UvSet> m_uvSets;
    std::map<int, ColorSet> m_colorSets;
    bool m_skippedHoles = false;
};

/// Appends the statements that MeshBuilder reads.
void writeMesh(const Mesh& mesh, std::string& out);

} // namespace host
