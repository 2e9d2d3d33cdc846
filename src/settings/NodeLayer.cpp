/*
 * Sends the render layer settings to the engine and can step it through a list of layers.
 * `m_iRestoreId` carries the state of a run: it is the layer to return to, and a negative value
 * means that no run is active. initBatchLayersSet() has to come first, then setNextBatchLayer() is
 * called until it returns 0.
 */
#include "settings/NodeLayer.h"

#include "core/PinData.h"

#include <maya/MStringArray.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

/// The integers of a comma-separated list, which may have spaces around them. Anything else is skipped.
std::set<int> layerIdsIn(const MString& list)
{
    // The set drops duplicates and sorts, so "3, 1, 3" gives 1 and 3, and the layers are rendered
    // in ascending order.
    std::set<int> ids;
    MStringArray pieces;
    list.split(',', pieces);
    for (unsigned i = 0; i < pieces.length(); ++i) {
        MStringArray words;
        pieces[i].split(' ', words);
        // An empty piece has no words and "1 2" has two, so both are skipped.
        if (words.length() == 1 && words[0].isInt())
            ids.insert(words[0].asInt());
    }
    return ids;
}

// Does nothing when the engine already holds the layer, which avoids a needless update.
void selectLayer(ApiNode& node, int layer)
{
    if (node.getPinInt(Pin::LayerId) == layer)
        return;
    node.setPinValue(Pin::LayerId, layer, true);
    ApiChangeManager::update();
}

} // namespace

NodeDescription NodeLayer::describe()
{
    const EnumFields modes = {
        {"Normal", 0}, {"Hide inactive layers", 1}, {"Only side effects", 2}, {"Hide from camera", 3}};
    return {
        .engineType = Vantor::Type::RenderLayer,
        .output = output<DataLayer>(m_OutLayer, {"outLayer", "layer", "Render layer output"}),
        .inputs =
            {
                boolInput(m_EnabledAttr, {"Enabled", "e", "Enabled"}, Pin::Enabled, true),
                intInput(m_ActiveLayerIdAttr, {"LayerId", "id", "Active layer ID"}, Pin::LayerId,
                         {.min = 1, .max = 255, .initial = 1}),
                boolInput(m_InvertAttr, {"Invert", "i", "Invert"}, Pin::Invert, false),
                enumInput(m_ModeAttr, {"Mode", "m", "Mode"}, Pin::Mode, modes, 0).icon("ValInt"),
                stringInput(m_BatchLayers, {"BatchLayers", "bl", "Batch render layers"}).inert(),
            },
        .editor = {.rows = {m_EnabledAttr, m_ActiveLayerIdAttr, m_InvertAttr, m_ModeAttr,
                            customRow("vantorLayersControlNew", "vantorLayersControlUpdate", {"BatchLayers"})},
                   .storeButton = "Enabled",
                   .suppressed = {"outLayer"}},
    };
}

MStatus NodeLayer::sendInputs(MDataBlock& data)
{
    if (const MStatus status = readInputs(data); !status)
        return status;
    // During a run the layer ID is left out, or a computation would undo the choice of
    // selectLayer().
    if (!isRunActive())
        return inputs(data).sendAll();
    return inputs(data).send({{m_ModeAttr, Pin::Mode}, {m_EnabledAttr, Pin::Enabled}, {m_InvertAttr, Pin::Invert}});
}

std::uint64_t NodeLayer::initBatchLayersSet()
{
    m_PendingIds = layerIdsIn(MPlug(thisMObject(), m_BatchLayers).asString());
    // Set before the test below, which reads it through isRunActive().
    m_iRestoreId = activeLayerId();
    if (isRunActive() && m_PendingIds.empty())
        m_PendingIds.insert(m_iRestoreId);
    return m_PendingIds.size();
}

std::uint64_t NodeLayer::setNextBatchLayer()
{
    // For three layers the calls return 3, 2, 1 and then 0. The last of them also ends the run and
    // restores the layer.
    if (!isRunActive())
        return 0;
    ApiNode* node = getOutNode();
    const std::uint64_t pending = m_PendingIds.size();
    if (!node || pending == 0) {
        endBatchRun();
        return 0;
    }
    selectLayer(*node, m_PendingIds.extract(m_PendingIds.begin()).value());
    return pending;
}

void NodeLayer::endBatchRun()
{
    m_PendingIds.clear();
    if (isRunActive() && m_pVntNode)
        selectLayer(*m_pVntNode, m_iRestoreId);
    // Cleared last, because both the test and the restoring above need it.
    m_iRestoreId = m_iNoRun;
}

bool NodeLayer::isEnabled() const
{
    return MPlug(thisMObject(), m_EnabledAttr).asBool();
}

int NodeLayer::currentLayer() const
{
    const ApiNode* node = getOutNode();
    return node ? node->getPinInt(Pin::LayerId) : activeLayerId();
}

int NodeLayer::activeLayerId() const
{
    return MPlug(thisMObject(), m_ActiveLayerIdAttr).asInt();
}
