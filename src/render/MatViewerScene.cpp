/*
 * Builds the preview's node tree in the engine and keeps it in step with what Maya hands over. The
 * render target holds a geometry group, the group holds scatter nodes, and each scatter holds one
 * mesh, which in turn carries its material. Maps from ids to scatters let later previews reuse
 * converted geometry, while matrices and materials are written anew. An update starts with
 * beginUpdate, which needs the target that newScene makes. Lights and swatch objects can be placed
 * only through the scatters that their compile methods have created.
 */
#include "render/MatViewerScene.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "nodes/materials/NodeMaterial.h"
#include "render/MatViewerMesh.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/SampleReading.h"

#include <maya/MFnLight.h>
#include <maya/MFnMesh.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

using namespace Vantor;

namespace {

// A light of intensity 1 gets power 10, and one of 2.5 gets 25.
constexpr float kPowerPerIntensity = 10;

// The nodes are made in the project's root graph, so they stay there until the destructor destroys
// them.
ApiNode* createNode(NodeType type)
{
    return ApiNode::create(type, ApiProjectManager::rootNodeGraph());
}

void destroy(ApiNode* node)
{
    if (node)
        node->destroy();
}

ApiNode* meshOf(const ApiNode* scatter)
{
    return scatter->inputNode(Pin::Geometry);
}

/// A scatter node with an empty mesh. Null, after a message, on failure.
ApiNode* createScatter(const MString& objectName)
{
    ApiNode* scatter = createNode(Type::Scatter);
    ApiNode* mesh = scatter ? createNode(Type::Mesh) : nullptr;
    // A failure of either node ends here. The scatter is destroyed when only the mesh failed, so
    // no half-built pair stays in the graph.
    if (!mesh) {
        destroy(scatter);
        reportError("Vantor: error loading Object " + inQuotes(objectName));
        return nullptr;
    }
    scatter->connectTo(Pin::Geometry, mesh);
    return scatter;
}

void place(ApiNode* scatter, const Matrix<float>& matrix)
{
    // Scatters are kept and placed again and again, so the earlier transforms are cleared before
    // the new one is set.
    scatter->clearAnim(Attr::Transforms);
    scatter->set(Attr::Transforms, &matrix, 1, true);
}

ApiNode* settingsInput(const MObject& attribute)
{
    return Plugs::connectedEngineNode(MPlug(NodeVantorSettings::requireSettingsObject(), attribute));
}

} // namespace

bool MatViewerScene::compareMUuid::operator()(const MUuid& first, const MUuid& second) const
{
    // std::map needs a strict order. Comparing the 16 bytes from first to last gives one, and two
    // ids count as the same only if all bytes agree.
    std::array<unsigned char, 16> firstBytes{}, secondBytes{};
    first.get(firstBytes.data());
    second.get(secondBytes.data());
    return firstBytes < secondBytes;
}

MatViewerScene::~MatViewerScene()
{
    const auto destroyAll = [](const auto& scatters) {
        // The mesh goes first, because it can be reached only through its scatter.
        for (const auto& [id, scatter] : scatters) {
            destroy(meshOf(scatter));
            destroy(scatter);
        }
    };
    destroyAll(m_LightsMap);
    destroyAll(m_MeshMap);
    destroy(m_pMeshGroup);
    destroy(m_pRenderTarget);
}

bool MatViewerScene::newScene()
{
    // Each node is made only if it is missing, so a call after a partial failure goes on where the
    // last one stopped. The group is made only with a target, so having a group implies having a
    // target.
    if (!m_pRenderTarget && (m_pRenderTarget = createNode(Type::RenderTarget)))
        m_pRenderTarget->setName("Material preview");
    if (m_pRenderTarget && !m_pMeshGroup && (m_pMeshGroup = createNode(Type::GeometryGroup))) {
        m_pMeshGroup->set(Attr::PinCount, 1);
        m_pRenderTarget->connectTo(Pin::Mesh, m_pMeshGroup);
    }
    return m_pMeshGroup != nullptr;
}

ApiNode* MatViewerScene::requireInput(PinId pin, NodeType type)
{
    if (!m_pRenderTarget)
        return nullptr;
    ApiNode* input = m_pRenderTarget->inputNode(pin);
    // A node of another type on the pin counts as missing, and an internal one is created there
    // instead.
    return input && input->type() == type ? input : m_pRenderTarget->createInternal(pin, type);
}

void MatViewerScene::beginUpdate()
{
    m_uiLightCount = 0;
    m_pRenderTarget->connectTo(Pin::Kernel, settingsInput(NodeVantorSettings::m_Kernel));
}

void MatViewerScene::setFilmSize(unsigned width, unsigned height)
{
    const bool hasSize = width > 0 && height > 0;
    // The resolution is kept at 1 x 1 if either side is zero, since a film can't be empty.
    const Vec2<int> size = hasSize ? Vec2<int>{static_cast<int>(width), static_cast<int>(height)} : Vec2<int>{1, 1};
    ApiNode* film = requireInput(Pin::FilmSettings, Type::FilmSettings);
    // Written only on a change, so a repeated size doesn't touch the film node.
    if (film && film->getPinInt2(Pin::Resolution) != size)
        film->setPinValue(Pin::Resolution, size);
}

void MatViewerScene::exportEnvironment(const MString& image)
{
    if (!m_pRenderTarget)
        return;
    ApiNode* environment = settingsInput(NodeVantorSettings::m_Environment);
    // The image can be shown only by an environment with a texture pin; others are linked as they
    // are.
    const bool showsImage = environment && image.length() > 0 && environment->hasPin(Pin::Texture);
    ApiNode* copy = showsImage ? m_pRenderTarget->copyFrom(Pin::Environment, environment) : nullptr;
    if (!copy) {
        m_pRenderTarget->connectTo(Pin::Environment, environment);
        return;
    }

    // A linked texture is the user's own.
    ApiNode* texture = copy->inputNode(Pin::Texture);
    // The file name may go only to an image texture that the copy itself owns. A linked texture or
    // one of another type is replaced by a new internal one.
    if (!texture || !texture->pinOwned() || texture->type() != Type::ImageTexture)
        texture = copy->createInternal(Pin::Texture, Type::ImageTexture);
    if (texture)
        texture->set(Attr::FileName, image.asChar());
}

void MatViewerScene::compileMesh(const MObject& object, int swatchObjectId)
{
    MStatus status;
    const MFnMesh mesh(object, &status);
    if (!status || !m_pMeshGroup)
        return;

    const auto known = m_MeshMap.find(swatchObjectId);
    // The id alone decides: a known one brings back its first conversion, even if `object` has
    // changed since.
    const bool isNew = known == m_MeshMap.end();
    m_pMeshScatter = isNew ? createScatter(mesh.name()) : known->second;
    if (!m_pMeshScatter)
        return;
    m_MeshMap[swatchObjectId] = m_pMeshScatter;
    // Pin 0 belongs to the swatch object on show. The others stay in the map, unconnected, until
    // their id comes up again.
    if (m_pMeshGroup->inputNodeIx(0) != m_pMeshScatter)
        m_pMeshGroup->connectToIx(0, m_pMeshScatter);

    if (const auto data = isNew ? MatViewerMesh::of(mesh) : std::nullopt)
        data->writeTo(meshOf(m_pMeshScatter));
    // Comes after the mesh is written, because the material pin doesn't exist before that.
    linkMaterial(m_pMeshScatter);
    // The matrix was kept by placeMesh, so it holds whether it came before or after the mesh.
    place(m_pMeshScatter, m_aMeshMatrix);
}

void MatViewerScene::placeMesh(const MMatrix& matrix)
{
    m_aMeshMatrix = toEngineMatrix(matrix);
    if (m_pMeshScatter)
        place(m_pMeshScatter, m_aMeshMatrix);
}

void MatViewerScene::setMaterial(const MObject& shader)
{
    m_Material = shader;
    // Objects not on show are linked too, or they would come back with an old material.
    for (const auto& [id, scatter] : m_MeshMap)
        linkMaterial(scatter);
}

void MatViewerScene::linkMaterial(ApiNode* scatter) const
{
    auto* material = m_Material.isValid() ? NodeVantorBase::of<NodeMaterial>(m_Material.object()) : nullptr;
    // A mesh that could not be converted has no material pin.
    if (ApiNode* mesh = meshOf(scatter); mesh->pinCount() > 0)
        mesh->connectToIx(0, material ? material->getVantorMaterial(0) : nullptr);
}

void MatViewerScene::compileLight(const MObject& object, const MUuid& id)
{
    MStatus status;
    const MFnLight light(object, &status);
    if (!status || !m_pMeshGroup)
        return;

    if (!m_LightsMap.contains(id)) {
        ApiNode* scatter = createScatter(light.name());
        if (!scatter)
            return;
        m_LightsMap[id] = scatter;
        // Pin 0 is the swatch object's, so in a fresh scene the first light raises the count to 1,
        // gives the group 2 pins and takes pin 1.
        m_pMeshGroup->set(Attr::PinCount, ++m_uiLightCount + 1);
        m_pMeshGroup->connectToIx(m_uiLightCount, scatter);
        MatViewerMesh::lightCube().writeTo(meshOf(scatter));
    }

    // The id is surely in the map by now, so the lookup adds no empty entry.
    ApiNode* mesh = meshOf(m_LightsMap[id]);
    ApiNode* material = mesh->inputNodeIx(0);
    // A kept light reuses its diffuse material, and only the emission below is created again.
    if (!material || material->type() != Type::DiffuseMaterial)
        material = mesh->createInternalIx(0, Type::DiffuseMaterial);
    ApiNode* emission = material ? material->createInternal(Pin::Emission, Type::BlackBodyEmission) : nullptr;
    if (!emission)
        return;
    emission->setPinValue(Pin::Power, light.intensity() * kPowerPerIntensity);
    emission->setPinValue(Pin::Efficiency, 1.0f);
    emission->setPinValue(Pin::SurfaceBrightness, true);
}

void MatViewerScene::placeLight(const MUuid& id, const MMatrix& matrix)
{
    // An id that compileLight has not seen is ignored.
    if (const auto light = m_LightsMap.find(id); light != m_LightsMap.end())
        place(light->second, toEngineMatrix(matrix));
}
