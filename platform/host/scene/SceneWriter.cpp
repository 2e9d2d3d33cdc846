/*
 * Turns the scene into the text of a Maya ASCII file. The nodes come first, then further parents,
 * the playback range and the connections, so that each statement names nodes that already exist.
 * The header is made last and put in front, because writing the nodes is what fills m_plugins with
 * the plug-ins it must require. m_nodes decides what is saved: parents and sources outside it are
 * left out. The members are never cleared, so each text needs a new SceneWriter.
 */
#include "scene/SceneWriter.h"

#include "commands/AddAttr.h"
#include "commands/AttributeTypes.h"
#include "commands/Uuid.h"
#include "commands/ValueText.h"
#include "foundation/Units.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "graph/PluginData.h"
#include "graph/Plugins.h"
#include "nodes/anim/Timeline.h"
#include "nodes/mesh/MeshShape.h"
#include "scene/SceneFile.h"
#include "scene/SceneReader.h"
#include "scene/Unread.h"

#include <algorithm>
#include <set>

namespace host {
namespace {

using mel::quote;

bool isMissingDefault(const Node& node)
{
    const Unread* unread = node.attachments.find<Unread>();
    return unread && unread->isMissingDefault;
}

/// Such a node is there before the file is read.
bool isSelectedNotCreated(const Node& node)
{
    // A default DAG node is not among these; writeNode creates it with "-s".
    return (node.isDefault && !node.isDag()) || isMissingDefault(node);
}

// The name or path by which statements in the file can find the node. A DAG node whose name occurs
// more than once needs its full path.
std::string referenceTo(Node& node)
{
    if (isSelectedNotCreated(node))
        return ":" + node.name();
    return !node.isDag() || graph().nodesNamed(node.name()).size() == 1 ? node.name() : firstPath(node).fullName();
}

bool holdsValueToSave(const Plug& plug)
{
    const Attribute& attribute = *plug.attribute;
    // A plug that was never set has its default, and a driven one gets its value from elsewhere,
    // so neither needs a line.
    return plug.wasSet() && attribute.storable && attribute.writable && !plug.driver();
}

class SceneWriter {
public:
    std::string write(const std::string& fileName);

private:
    void collectNodes();
    std::string header(const std::string& fileName) const;
    void writeNode(Node& node);
    void writePlugs(const Node& node);
    bool writeTuple(const Plug& tuple);
    void writeValue(const Plug& plug);
    void writeInstances(Node& node);
    void writePlaybackRange();
    void writeConnections(Node& node);
    void writeConnection(Node& source, const std::string& sourcePlug, Node& destination, const std::string& plug,
                         bool nextAvailable);

    // The body of the file, without the header.
    std::string m_text;
    NodeList m_nodes; // parents before their children
    // Names of plug-ins the saved nodes and values depend on. Names that match no loaded plug-in
    // are ignored by header().
    std::set<std::string> m_plugins;
};

// Walks the hierarchy with a stack, so each parent is listed before its children. The nodes
// outside the hierarchy follow.
void SceneWriter::collectNodes()
{
    for (std::vector<Node*> pending{&graph().world()}; !pending.empty();) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node->isWorld())
            m_nodes.add(node);
        // The last child is pushed first, so that the first is popped first: children a, b, c are
        // pushed as c, b, a and come out in their own order.
        const std::vector<Node*>& children = node->children().items();
        // A node with several parents is collected under its first one only. Leaving out a child
        // also leaves out what hangs below it.
        std::copy_if(children.rbegin(), children.rend(), std::back_inserter(pending),
                     [&](const Node* child) { return child->parents()[0] == node && !child->doNotWrite; });
    }
    for (Node* node : graph().nodes())
        if (!node->isDag() && !node->doNotWrite)
            m_nodes.add(node);
}

std::string SceneWriter::header(const std::string& fileName) const
{
    const SceneFile& file = service<SceneFile>();
    std::string text = "//Maya ASCII 2017 scene\n//Name: " + fileName + "\n//Codeset: UTF-8\n";
    for (const std::string& reference : file.references)
        text += reference + "\n";
    text += "requires maya \"2017\";\n";
    // Starts with the requirements that could not be met. A loaded plug-in that the scene uses
    // then sets its own version, and the map keeps one line for each name.
    std::map<std::string, std::string> required = file.unmetRequirements;
    for (const Plugin* plugin : loadedPlugins())
        if (m_plugins.contains(plugin->name))
            required[plugin->name] = plugin->version;
    for (const auto& [name, version] : required)
        text += "requires " + quote(name) + " " + quote(version) + ";\n";
    text += "currentUnit -l " + unitName(MDistance::uiUnit(), true) + " -a " + unitName(MAngle::uiUnit(), true) +
            " -t " + quote(unitName(MTime::uiUnit())) + ";\n";
    for (const auto& [key, value] : file.info)
        text += "fileInfo " + quote(key) + " " + quote(value) + ";\n";
    return text;
}

// Creates or selects the node first, because the lines after it begin with a dot and refer to that
// node.
void SceneWriter::writeNode(Node& node)
{
    const Unread* unread = node.attachments.find<Unread>();
    m_plugins.insert(node.type().plugin);
    if (isSelectedNotCreated(node)) {
        m_text += "select -ne " + quote(referenceTo(node)) + ";\n";
    } else {
        m_text += "createNode " + (unread && !unread->typeName.empty() ? quote(unread->typeName) : node.type().name) +
                  (node.isDefault || node.isShared ? " -s" : "") + " -n " + quote(node.name());
        // Without "-p" the node is created at the top, so a child of the world needs no parent
        // flag.
        if (node.isDag() && !node.parents()[0]->isWorld())
            m_text += " -p " + quote(referenceTo(*node.parents()[0]));
        m_text += ";\n\trename -uid " + quote(uuidText(node.uuid)) + ";\n";
    }
    // Attributes must be added before any kept statement or value can name them.
    for (const Attribute* attribute : node.allAttributes())
        if (attribute->origin == Attribute::Origin::Dynamic)
            m_text += "\taddAttr " + addAttrText(*attribute) + ";\n";
    // These come first, because a value that was set since then holds.
    for (const std::string& statement : unread ? unread->statements : std::vector<std::string>())
        m_text += "\t" + statement + "\n";
    writePlugs(node);
    if (const MeshPtr mesh = node.hasFn(MFn::kMesh) ? ownMesh(node) : nullptr)
        writeMesh(*mesh, m_text);
    // Comes last, because a locked node refuses changes such as a new name or further attributes.
    if (node.isLocked)
        m_text += "lockNode -l 1;\n";
}

void SceneWriter::writePlugs(const Node& node)
{
    // The tuple last written whole. If x, y and z of one tuple are edited, x writes all three, and
    // y and z then find their parent here and are skipped.
    Plug writtenTuple;
    for (const Plug& plug : node.editedPlugs()) {
        // Nothing says which plug-in added an extension attribute, so the file asks for all that are loaded.
        if (plug.attribute->origin == Attribute::Origin::Extension)
            for (const Plugin* plugin : loadedPlugins())
                m_plugins.insert(plugin->name);

        // Only leaves have values of their own; arrays and compounds are saved through what they
        // contain.
        if (plug.attribute->children.empty() && !plug.isArray() && holdsValueToSave(plug)) {
            const Plug parent = plug.parent();
            // If the tuple cannot be written whole, each child that holds a value gets a line of
            // its own.
            if (parent && (parent == writtenTuple || writeTuple(parent)))
                writtenTuple = parent;
            else
                writeValue(plug);
        }
        // A lock is written only where the plug above is not locked too, so a locked tuple does
        // not repeat the lock for each child.
        const bool locked = plug.isLocked() && !(plug.up() && plug.up().isLocked());
        const bool keyabilityChanged = plug.isKeyable() != plug.attribute->keyable;
        // Follows the plug's own value, which a locked plug would refuse.
        if (locked || keyabilityChanged)
            m_text += std::string("\tsetAttr") + (locked ? " -l on" : "") +
                      (!keyabilityChanged ? ""
                       : plug.isKeyable() ? " -k on"
                                          : " -k off") +
                      " \"." + plug.path(false) + "\";\n";
    }
}

/// Writes the children of a tuple in one statement, if they all are to be saved.
bool SceneWriter::writeTuple(const Plug& tuple)
{
    if (tuple.attribute->kind != Attribute::Kind::Numeric)
        return false;
    std::string numbers;
    for (std::size_t i = 0; i < tuple.attribute->children.size(); ++i) {
        const Plug child = tuple.child(i);
        // Nothing has reached m_text yet, so giving up here leaves no half statement behind.
        if (!holdsValueToSave(child))
            return false;
        numbers += " " + valueText(*child.attribute, child.stored());
    }
    // Children with the values 1, 2 and 3 give one line that ends in the type name and "1 2 3".
    m_text += "\tsetAttr \"." + tuple.path(false) + "\" -type " + quote(attributeTypeName(*tuple.attribute)) + numbers +
              ";\n";
    return true;
}

void SceneWriter::writeValue(const Plug& plug)
{
    const std::string value = valueText(*plug.attribute, plug.stored());
    // An empty text means there is nothing to write for this value, so the whole line is dropped.
    if (value.empty())
        return;
    m_text += "\tsetAttr \"." + plug.path(false) + "\" " + value + ";\n";
    // The value can be read again only if the plug-in that defines its data type is there.
    if (const DataType* type = findDataType(plug.attribute->pluginDataId))
        m_plugins.insert(type->plugin);
}

void SceneWriter::writeInstances(Node& node)
{
    // Parent 0 was given when the node was created, so only the further ones are added here.
    for (std::size_t i = 1; i < node.parents().size(); ++i) {
        Node& parent = *node.parents()[i];
        if (parent.isWorld() || m_nodes.contains(&parent))
            m_text += std::string("parent") + (node.isShape() ? " -s" : "") + " -nc -r -add " +
                      quote(firstPath(node).fullName()) + " " + (parent.isWorld() ? "-w" : quote(referenceTo(parent))) +
                      ";\n";
    }
}

// Adds a script node that no graph node stands for. SceneReader::readPlaybackRange parses its ".b"
// again, and the frames are in the time unit that the header names.
void SceneWriter::writePlaybackRange()
{
    const auto frame = [](const MTime& time) { return numberText(time.as(MTime::uiUnit())); };
    const Playback& range = playback();
    m_text += "createNode script -n " + quote(kPlaybackScriptName) + ";\n\tsetAttr \".b\" -type \"string\" " +
              quote("playbackOptions -min " + frame(range.minTime) + " -max " + frame(range.maxTime) + " -ast " +
                    frame(range.animationStart) + " -aet " + frame(range.animationEnd)) +
              ";\n\tsetAttr \".st\" 6;\n";
}

void SceneWriter::writeConnection(Node& source, const std::string& sourcePlug, Node& destination,
                                  const std::string& plug, bool nextAvailable)
{
    // The source may be a node that is not saved, or one that has been deleted; a line naming it
    // could not be read again.
    if (m_nodes.contains(&source))
        m_text += "connectAttr " + quote(referenceTo(source) + "." + sourcePlug) + " " +
                  quote(referenceTo(destination) + "." + plug) + (nextAvailable ? " -na;\n" : ";\n");
}

// Writes the connections the host could not make, then the real ones, without those that merely
// stand in for the former.
void SceneWriter::writeConnections(Node& node)
{
    const Unread* unread = node.attachments.find<Unread>();
    std::unordered_set<Plug, PlugHash> standingIn;
    for (const Unread::Input& input : unread ? unread->inputs : std::vector<Unread::Input>()) {
        const Plug plug = node.findPlug(input.plug);
        if (plug && plug.source() && plug.source() != input.standIn)
            continue; // the user has connected something else since
        if (input.source->alive())
            standingIn.insert(plug);
        writeConnection(*input.source, input.sourcePlug, node, input.plug, input.nextAvailable);
    }
    for (const auto& [source, destination] : node.incoming()) {
        // Where the index has no meaning, the array is named with "-na": element 4 of "a" is
        // written as "a", and the reader picks a free element.
        const bool anyIndex = destination.isElement() && !destination.attribute->indexMatters;
        if (!standingIn.contains(destination))
            writeConnection(*source.node, source.path(false), node,
                            (anyIndex ? destination.array() : destination).path(false), anyIndex);
    }
}

std::string SceneWriter::write(const std::string& fileName)
{
    collectNodes();
    for (Node* node : m_nodes)
        writeNode(*node);
    for (Node* node : m_nodes)
        writeInstances(*node);
    writePlaybackRange();
    for (Node* node : m_nodes)
        writeConnections(*node);
    return header(fileName) + m_text + "// End of " + fileName + "\n";
}

} // namespace

std::string sceneText(const std::string& path)
{
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is used.
    return SceneWriter().write(mel::encodeString(path.substr(path.rfind('/') + 1)));
}

} // namespace host
