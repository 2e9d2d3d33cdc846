// The shapes that an instancer shows, and the engine nodes that show them:
//
//     group <- scatter <- material map <- linker <- a mesh's object-layer wrapper
//           <- scatter <- linker <- a locator's engine node
//
// Each DAG instance of a shape gets one scatter, or one for each of its virtual materials. The geometry itself is
// translated elsewhere, and only once.
#pragma once

#include "nodes/materials/NodeMaterial.h"
#include "translators/base/NodePluginData.h"

#include <maya/MDagPath.h>

#include <map>

namespace Vantor {
class ApiNodeGraph;
}

/// Which of a material's virtual materials each instance gets. A pick that is not permanent differs each time it is
/// made, so it is made once for an id.
class VirtualPicks {
public:
    explicit VirtualPicks(NodeMaterial& material) : m_Material(material), m_Choice(material.virtualChoice()) {}

    const WeightedMaterials& candidates() const { return m_Choice.candidates; }
    /// A run of the candidates.
    std::size_t pick(unsigned id);

private:
    NodeMaterial& m_Material;
    NodeMaterial::VirtualChoice m_Choice;
    std::vector<int> m_aPicks;
};

class InstancerInputs {
public:
    /// Instance id k at sample s of S is element k * S + s, as the engine takes it. Where there is no such instance,
    /// the matrix and the id are zero.
    struct ScatterData {
        /// Null if it could not be made. A material pin that has no engine material shows the engine's neutral one.
        Vantor::ApiNode* m_pScatter = nullptr;
        std::vector<Vantor::Matrix<float>> m_aMatrices;
        std::vector<int> m_aIds;
    };

    /// One DAG instance of a shape.
    struct InputShapeData {
        /// Null if the instance with that id is not shown.
        ScatterData* scatterFor(unsigned id);

        std::vector<ScatterData> m_aScatters;
        /// Chooses among several scatters.
        VirtualPicks* m_pPicks = nullptr;
        bool m_bRegistered = false;
    };

    /// `leftOut` holds the shapes that the instancer has already said it leaves out.
    InstancerInputs(const MString& instancerName, const MString& instancerPath, Vantor::ApiNodeGraph& graph,
                    Vantor::ApiNode& group, std::unordered_set<MObjectHandle, ObjectHash>& leftOut);

    /// Registers a node of the input hierarchy and what lies below it. Reports a failure. A node or shape that can't be
    /// instanced is reported and left out, and the rest is registered all the same.
    bool add(const MObject& node);
    bool isEmpty() const { return m_uiInputCount == 0; }
    /// Null for a shape that the walk did not reach. A shape that it left out has a record without scatters.
    InputShapeData* find(const MDagPath& shape);
    /// Those that take instances.
    std::vector<ScatterData*> scatters();

private:
    bool preSamplingShapeProcessingRecursive(const MDagPath& path);
    bool addShape(const MDagPath& shape);
    void leaveOut(const MDagPath& shape);
    bool addLocator(const MDagPath& shape, InputShapeData& record);
    bool addMesh(const MDagPath& shape, InputShapeData& record);
    bool addVirtualMaterials(const MDagPath& shape, NodeMaterial& material, InputShapeData& record);

    // These report a failure, and then give null or false.
    Vantor::ApiNode* create(Vantor::NodeType type, const char* what, const MDagPath& shape);
    Vantor::ApiNode* createLinker(Vantor::NodeType type, Vantor::ApiNode* source, const MDagPath& shape);
    /// On the group's latest input.
    Vantor::ApiNode* createScatter(Vantor::ApiNode* geometry, const MDagPath& shape);
    Vantor::ApiNode* createMap(const MDagPath& mesh);
    bool addMaterialPin(Vantor::ApiNode& map, Vantor::ApiNode* material, const MDagPath& mesh);

    /// ` for instancer "name"`
    MString m_sForInstancer;
    MString m_sName, m_sPath;
    Vantor::ApiNodeGraph& m_Graph;
    Vantor::ApiNode& m_Group;
    unsigned m_uiInputCount = 0;
    /// By instance number.
    ObjectMap<std::map<unsigned, InputShapeData>> m_mInputShapes;
    std::map<const NodeMaterial*, VirtualPicks> m_mPicks;
    std::unordered_set<MObjectHandle, ObjectHash>& m_LeftOut;
};
