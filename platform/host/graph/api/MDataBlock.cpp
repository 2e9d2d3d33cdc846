// Data blocks, and the arrays in them.
#include "graph/Evaluation.h"
#include "graph/PlugStore.h"
#include "graph/api/Handle.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MDataBlock.h>

using namespace host;

namespace {

/// Null unless the plug is on the block's node.
Plug ownPlug(const Block& block, const MPlug& plug, const char* call, MStatus* status)
{
    const Plug own = toPlug(plug);
    const bool usable = succeedIf(own.node == &block.node, status, MS::kInvalidParameter) &&
                        succeedIf(!injectedFailure(call, own.attribute->name), status);
    return usable ? own : Plug{};
}

MDataHandle elementOf(const MDataHandle& array, int index)
{
    const auto& handle = array.hostHandle();
    return handle ? handle->below(handle->plug.element(index)) : MDataHandle();
}

} // namespace

MDataBlock::MDataBlock(const Block& block) : m_block(std::make_shared<Block>(block)) {}

MPlug MDataBlock::plugOf(const MObject& attribute) const
{
    return {toMObject(m_block->node), attribute};
}

MDataHandle MDataBlock::inputValue(const MPlug& plug, MStatus* status)
{
    const Plug own = ownPlug(*m_block, plug, "MDataBlock::inputValue", status);
    own.evaluate(m_block->context);
    return Handle::live(own, m_block->context);
}

MDataHandle MDataBlock::inputValue(const MObject& attribute, MStatus* status)
{
    return inputValue(plugOf(attribute), status);
}

MDataHandle MDataBlock::outputValue(const MPlug& plug, MStatus* status)
{
    return Handle::live(ownPlug(*m_block, plug, "MDataBlock::outputValue", status), m_block->context);
}

MDataHandle MDataBlock::outputValue(const MObject& attribute, MStatus* status)
{
    return outputValue(plugOf(attribute), status);
}

MArrayDataHandle MDataBlock::inputArrayValue(const MPlug& plug, MStatus* status)
{
    return {inputValue(plug), status};
}

MArrayDataHandle MDataBlock::inputArrayValue(const MObject& attribute, MStatus* status)
{
    return {inputValue(attribute), status};
}

MArrayDataHandle MDataBlock::outputArrayValue(const MPlug& plug, MStatus* status)
{
    return {outputValue(plug), status};
}

MArrayDataHandle MDataBlock::outputArrayValue(const MObject& attribute, MStatus* status)
{
    return {outputValue(attribute), status};
}

MStatus MDataBlock::setClean(const MPlug& plug)
{
    MStatus status;
    host::setClean(ownPlug(*m_block, plug, "MDataBlock::setClean", &status), m_block->context);
    return status;
}

MStatus MDataBlock::setClean(const MObject& attribute)
{
    return setClean(plugOf(attribute));
}

bool MDataBlock::isClean(const MPlug& plug) const
{
    // A connection is as clean as the plug that finally feeds it.
    constexpr int longestChain = 1000;
    Plug origin = toPlug(plug);
    for (int i = 0; i < longestChain && origin.driver(); ++i)
        origin = origin.driver();
    return origin && !isDirty(origin, m_block->context);
}

bool MDataBlock::isClean(const MObject& attribute, MStatus* status) const
{
    const MPlug plug = plugOf(attribute);
    return succeedIf(!plug.isNull(), status, MS::kInvalidParameter) && isClean(plug);
}

MDGContext MDataBlock::context(MStatus* status) const
{
    report(status, MS::kSuccess);
    const auto time = m_block->context.time();
    return time ? MDGContext(*time) : MDGContext();
}

MArrayDataHandle::MArrayDataHandle(const MDataHandle& array, MStatus* status)
{
    if (succeedIf(array.hostHandle() && array.hostHandle()->plug.isArray(), status)) {
        m_array = array;
        m_indices = array.hostHandle()->plug.elements();
    }
}

unsigned MArrayDataHandle::elementCount(MStatus* status) const
{
    succeedIf(m_array.hostHandle() != nullptr, status);
    return static_cast<unsigned>(m_indices.size());
}

unsigned MArrayDataHandle::elementIndex(MStatus* status) const
{
    return succeedIf(m_position < m_indices.size(), status) ? m_indices[m_position] : 0;
}

MStatus MArrayDataHandle::next()
{
    m_position = std::min(m_position + 1, elementCount());
    return m_position < m_indices.size() ? MS::kSuccess : MS::kFailure;
}

MStatus MArrayDataHandle::jumpToElement(unsigned logicalIndex)
{
    const auto found = std::find(m_indices.begin(), m_indices.end(), static_cast<int>(logicalIndex));
    return jumpToArrayElement(static_cast<unsigned>(found - m_indices.begin()));
}

MStatus MArrayDataHandle::jumpToArrayElement(unsigned position)
{
    if (position >= m_indices.size())
        return MS::kInvalidParameter;
    m_position = position;
    return MS::kSuccess;
}

MDataHandle MArrayDataHandle::inputValue(MStatus* status)
{
    const MDataHandle element = outputValue(status);
    if (const auto& handle = element.hostHandle())
        handle->plug.evaluate(handle->context);
    return element;
}

MDataHandle MArrayDataHandle::outputValue(MStatus* status)
{
    return succeedIf(m_position < m_indices.size(), status) ? elementOf(m_array, m_indices[m_position]) : MDataHandle();
}

MStatus MArrayDataHandle::setClean()
{
    m_array.setClean();
    return m_array.hostHandle() ? MS::kSuccess : MS::kFailure;
}

MArrayDataBuilder MArrayDataHandle::builder(MStatus* status)
{
    succeedIf(m_array.hostHandle() != nullptr, status);
    return {m_array, m_indices};
}

MStatus MArrayDataHandle::set(const MArrayDataBuilder& builder)
{
    const auto& handle = m_array.hostHandle();
    if (!handle || !builder.m_array.hostHandle() || builder.m_array.hostHandle()->plug != handle->plug)
        return MS::kInvalidParameter;
    m_indices = builder.m_indices;
    m_position = 0;
    if (!handle->context.isNormal())
        return MS::kSuccess;
    for (const Plug& element : plugsBelow(handle->plug))
        if (!std::binary_search(m_indices.begin(), m_indices.end(), element.logicalIndex()))
            forget(subtreeOf(element));
    stateOf(handle->plug).elements = {m_indices.begin(), m_indices.end()};
    return MS::kSuccess;
}

MArrayDataBuilder::MArrayDataBuilder(MDataHandle array, std::vector<int> indices)
    : m_array(std::move(array)), m_indices(std::move(indices))
{
}

MArrayDataBuilder::MArrayDataBuilder(MDataBlock* block, const MObject& attribute, unsigned expectedCount,
                                     MStatus* status)
{
    m_indices.reserve(expectedCount);
    if (block)
        m_array = block->outputValue(attribute);
    succeedIf(m_array.hostHandle() && m_array.hostHandle()->plug.isArray(), status, MS::kInvalidParameter);
}

MDataHandle MArrayDataBuilder::addElement(unsigned logicalIndex, MStatus* status)
{
    const int index = static_cast<int>(logicalIndex);
    const MDataHandle element = elementOf(m_array, index);
    const auto place = std::lower_bound(m_indices.begin(), m_indices.end(), index);
    if (succeedIf(element.hostHandle() != nullptr, status) && (place == m_indices.end() || *place != index))
        m_indices.insert(place, index);
    return element;
}

MDataHandle MArrayDataBuilder::addLast(MStatus* status)
{
    return addElement(m_indices.empty() ? 0 : m_indices.back() + 1u, status);
}

MStatus MArrayDataBuilder::removeElement(unsigned logicalIndex)
{
    return std::erase(m_indices, static_cast<int>(logicalIndex)) > 0 ? MS::kSuccess : MS::kInvalidParameter;
}

unsigned MArrayDataBuilder::elementCount(MStatus* status) const
{
    succeedIf(m_array.hostHandle() != nullptr, status);
    return static_cast<unsigned>(m_indices.size());
}
