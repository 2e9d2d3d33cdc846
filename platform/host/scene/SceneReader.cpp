/*
 * Reads a Maya ASCII file in two passes over the same text. The constructor's pass looks up a
 * handler for each statement, tries the setAttr values and gathers the names used as parents,
 * without touching the scene. read() then runs the handlers in file order. Statements about nodes
 * act on m_current, which createNode and selectNode set and which is null while a node is passed
 * over. Mesh data gathers in m_mesh until the current node changes, and what could not be
 * understood ends up in one warning.
 */
#include "scene/SceneReader.h"

#include "commands/AnimationCommands.h"
#include "commands/Uuid.h"
#include "commands/ValueText.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "graph/Plugins.h"
#include "nodes/mesh/MeshShape.h"
#include "scene/Files.h"
#include "scene/SceneFile.h"
#include "scene/Unread.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <algorithm>

namespace host {
namespace {

// Shared by check() and createNode, so that both passes read a statement the same way.
const mel::Syntax kCreateNodeSyntax{
    .flags = {{"n", "name", "s"}, {"p", "parent", "s"}, {"s", "shared"}, {"ss", "skipSelect"}},
    .minObjects = 1,
    .maxObjects = 1};

const mel::Syntax kParentSyntax{
    .flags = {{"s", "shape"}, {"nc", "noConnections"}, {"r", "relative"}, {"add", "addObject"}, {"w", "world"}},
    .minObjects = 1,
    .maxObjects = 2};

// "|group1|pCube1" gives "pCube1". Without a bar, rfind returns npos, and npos + 1 wraps to 0,
// which keeps the whole text.
std::string lastStep(const std::string& path)
{
    return withoutRoot(withoutUnderworld(path.substr(path.rfind('|') + 1)));
}

// Takes the units when it is built and puts them back when it is destroyed, so an import that ends
// in an error restores them as well.
class KeptUnits {
public:
    ~KeptUnits()
    {
        MDistance::setUIUnit(m_distance);
        MAngle::setUIUnit(m_angle);
        MTime::setUIUnit(m_time);
    }

private:
    MDistance::Unit m_distance = MDistance::uiUnit();
    MAngle::Unit m_angle = MAngle::uiUnit();
    MTime::Unit m_time = MTime::uiUnit();
};

} // namespace

// The list of what a file may do: a name that is not in it is an error, in the first pass already.
// Commands mapped to passOver are accepted but have no effect beyond an entry in the warning.
SceneReader::Handler SceneReader::handlerOf(const std::string& name)
{
    static const std::unordered_map<std::string, Handler> handlers{{"requires", &SceneReader::requirePlugin},
                                                                   {"currentUnit", &SceneReader::setUnits},
                                                                   {"fileInfo", &SceneReader::setFileInfo},
                                                                   {"file", &SceneReader::noteReference},
                                                                   {"createNode", &SceneReader::createNode},
                                                                   {"select", &SceneReader::selectNode},
                                                                   {"rename", &SceneReader::setUuid},
                                                                   {"lockNode", &SceneReader::lockNode},
                                                                   {"parent", &SceneReader::addParent},
                                                                   {"addAttr", &SceneReader::addAttribute},
                                                                   {"setAttr", &SceneReader::setAttribute},
                                                                   {"connectAttr", &SceneReader::connect},
                                                                   {"disconnectAttr", &SceneReader::disconnect},
                                                                   {"relationship", &SceneReader::passOver},
                                                                   {"dataStructure", &SceneReader::passOver},
                                                                   {"applyMetadata", &SceneReader::passOver},
                                                                   {"addExtension", &SceneReader::passOver},
                                                                   {"aliasAttr", &SceneReader::passOver},
                                                                   {"deleteAttr", &SceneReader::passOver},
                                                                   {"instanceable", &SceneReader::passOver},
                                                                   {"namespace", &SceneReader::passOver},
                                                                   {"reorder", &SceneReader::passOver}};
    const auto found = handlers.find(name);
    if (found == handlers.end())
        throw Error("'" + name + "' is not a command that a scene file may hold.");
    return found->second;
}

template <class Action>
void SceneReader::atLine(int line, Action action) const
{
    try {
        action();
    } catch (Error& error) {
        // A location in this file is kept, as it may be more exact: a mesh is finished while a
        // later statement runs, and its error already carries the mesh's own line. Other errors
        // get the line of the statement at hand.
        if (error.location().file != m_path)
            error.setLocation({m_path, line});
        throw;
    }
}

// m_text is read from m_path, not from the moved parameter, which works because m_path is declared
// first.
SceneReader::SceneReader(std::string path, Mode mode)
    : m_path(std::move(path)), m_mode(mode), m_text(readWholeFile(m_path))
{
    if (m_text.starts_with("FOR4") || m_text.starts_with("FOR8"))
        throw Error("Maya's binary format is not supported.", {m_path, 1});
    // Left in place, the mark would become part of the first statement.
    if (m_text.starts_with("\xEF\xBB\xBF")) // a byte order mark
        m_text.erase(0, 3);
    check();
}

void SceneReader::check()
{
    bool isEmpty = true;
    mel::CommandReader reader(m_text, m_path);
    while (const std::optional<Statement> statement = reader.next()) {
        isEmpty = false;
        atLine(statement->line, [&] {
            const Handler handler = handlerOf(statement->name);
            if (handler == &SceneReader::createNode) {
                // Collected before anything is built, because a node of unknown type comes before
                // its children in the file, and standInType must know by then whether it will have
                // any.
                m_parentNames.insert(
                    lastStep(mel::Arguments(kCreateNodeSyntax, statement->arguments).string("parent")));
            } else if (handler == &SceneReader::addParent && !statement->arguments.empty()) {
                m_parentNames.insert(lastStep(statement->arguments.back().value.toString()));
            } else if (handler == &SceneReader::setAttribute) {
                // Read now, so that a value that cannot be read refuses the file before the open scene goes.
                const SetAttrCall call(statement->arguments);
                checkValues(call.type, call.values);
            }
        });
    }
    // A file that names itself in its header ends with a comment too. One that was written by hand need have neither.
    const bool hasHeader = std::string_view(m_text).substr(0, 100).find("\n//Name: ") != std::string_view::npos;
    if (isEmpty || (hasHeader && m_text.rfind("\n// End of") == std::string::npos))
        throw Error("Unexpected end of file.", {m_path, 1 + int(std::ranges::count(m_text, '\n'))});
}

void SceneReader::read()
{
    // Built for an import alone. The file's own units must hold while its values are read, and the
    // user's return when this goes out of scope.
    std::optional<KeptUnits> units;
    if (m_mode == Mode::Import)
        units.emplace();
    mel::CommandReader reader(m_text, m_path);
    while (const std::optional<Statement> statement = reader.next()) {
        // A statement may have removed the current node, and the handlers must not be given a dead
        // one. An unfinished mesh for it is dropped by finishMesh.
        if (m_current && !m_current->alive())
            makeCurrent(nullptr);
        atLine(statement->line, [&] { (this->*handlerOf(statement->name))(*statement); });
    }
    finish();
}

// The last mesh has no following node to complete it, so it is finished first. Nodes and
// attributes noted earlier may be gone by now, hence the tests before each use. Locks come after
// all statements have run.
void SceneReader::finish()
{
    makeCurrent(nullptr);
    for (Node* node : m_created)
        if (node->alive() && bypassUnknownHistory(*node))
            m_omissions.add(Omissions::History, node->name());
    for (const Plug& plug : m_plugsToLock)
        if (plug.node->alive() && plug.node->has(*plug.attribute))
            plug.setLocked(true);
    if (const std::string summary = m_omissions.summary(); !summary.empty())
        display(control::Severity::Warning, "Not all of " + m_path + " was understood (" + summary + ").");
}

void SceneReader::requirePlugin(const Statement& statement)
{
    static const mel::Syntax syntax{
        .flags = {{"nt", "nodeType", "s", mel::MultiUse}, {"dt", "dataType", "s", mel::MultiUse}}, .maxObjects = 2};
    const mel::Arguments arguments(syntax, statement.arguments);
    const std::string name = arguments.object();
    if (name == "maya")
        return;
    // Only an installed plug-in is loaded: a path would let the file run code of its own choosing.
    const bool isPlainName = name.find('/') == std::string::npos && !name.ends_with(".so");
    if (isPlainName && attempt([&] { loadPlugin(name); }))
        return;
    m_omissions.add(Omissions::Plugins, name);
    const std::string version = arguments.objects().size() > 1 ? arguments.object(1) : "";
    // Kept with its version, or an empty one if the statement has none, so that a save can write
    // the requirement again.
    service<SceneFile>().unmetRequirements[name] = version;
}

// Takes effect at once, for the values that follow. In an import, KeptUnits undoes it when read()
// ends.
void SceneReader::setUnits(const Statement& statement)
{
    currentUnit(mel::Arguments(currentUnitSyntax(), statement.arguments));
}

void SceneReader::setFileInfo(const Statement& statement)
{
    if (statement.arguments.size() != 2)
        throw Error("fileInfo takes a key and a value.");
    // The form is checked in both modes, but an import does not mix the file's entries into those
    // of the open scene.
    if (m_mode == Mode::Open)
        service<SceneFile>().setInfo(statement.arguments[0].value.toString(), statement.arguments[1].value.toString());
}

void SceneReader::noteReference(const Statement& statement)
{
    const auto marksReference = [](const mel::Argument& argument) {
        const std::string* text = argument.value.getIf<std::string>();
        return text && (*text == "-r" || *text == "-rdi");
    };
    // none_of is also true for an empty list, so back() below has an argument to take.
    if (std::ranges::none_of(statement.arguments, marksReference))
        throw Error("A scene file may use 'file' only to name a reference.");
    m_omissions.add(Omissions::References, statement.arguments.back().value.toString());
    // The whole statement is kept, so that saving an opened scene does not lose the reference.
    if (m_mode == Mode::Open)
        service<SceneFile>().references.push_back(statementText(statement));
}

// Names form a set, so a hundred passed-over statements of one command make a single entry.
void SceneReader::passOver(const Statement& statement)
{
    m_omissions.add(Omissions::Statements, statement.name);
}

// Looks for a node that the file means rather than creates: a default one, or a shared one if the
// statement says shared too. With a parent only its children count; without one, the world's
// children and then the whole graph. Null does not mean that the name is free, just that
// createNode must make a new node.
Node* SceneReader::existingNode(const std::string& type, const std::string& name, Node* parent, bool shared) const
{
    Node* node = parent ? graph().findChild(*parent, name) : graph().findChild(graph().world(), name);
    if (!node && !parent)
        node = graph().findNode(name);
    if (!node || !(node->isDefault || (shared && node->isShared)))
        return nullptr;
    const Unread* unread = node->attachments.find<Unread>();
    return node->type().name == type || (unread && unread->typeName == type) ? node : nullptr;
}

// Being a parent comes first: a node that others name as parent becomes an unknownTransform
// whether or not it has a parent itself. Otherwise a parent makes it an unknownDag, and anything
// else is a plain unknown.
NodeType& SceneReader::standInType(const std::string& name, bool hasParent) const
{
    return requireType(m_parentNames.contains(name) ? "unknownTransform" : hasParent ? "unknownDag" : "unknown");
}

void SceneReader::createNode(const Statement& statement)
{
    // Finishes the previous node's mesh and leaves no current node, so that an early return below
    // cannot send the next statements to the old node.
    makeCurrent(nullptr);
    const mel::Arguments arguments(kCreateNodeSyntax, statement.arguments);
    const std::string typeName = arguments.object();
    const std::string name = withoutRoot(arguments.string("name", typeName + "#"));
    // Set after makeCurrent, which clears it. No node is created for this script.
    m_inPlaybackScript = typeName == "script" && name == kPlaybackScriptName;
    if (m_inPlaybackScript)
        return;

    const std::optional<Target> parentTarget = m_names.find(arguments.string("parent"));
    Node* parent = parentTarget ? parentTarget->node : nullptr;
    if (arguments.has("parent") && !parent) // it lies in a reference
        m_omissions.add(Omissions::Nodes, arguments.string("parent"));
    if (parent && parent->isShape()) // an image plane, or a curve on a surface
        parent = parent->parents()[0];

    Node* node = existingNode(typeName, name, parent, arguments.has("shared"));
    if (!node) {
        NodeType* type = graph().types.find(typeName);
        node = &graph().createNode(type ? *type : standInType(name, arguments.has("parent")), name, parent);
        node->isShared = arguments.has("shared");
        m_created.push_back(node);
        if (!type) {
            // Keeps the real type name, which existingNode compares later.
            node->attachments.get<Unread>().typeName = typeName;
            m_omissions.add(Omissions::NodeTypes, typeName);
        }
    } else if (m_mode == Mode::Import) {
        // The name is registered so that later statements can refer to the node, but it does not
        // become current, and the setAttr lines after it leave it unchanged.
        m_names.add(name, *node, node->isDag() ? node->parents()[0] : nullptr);
        return;
    } else if (node->isDefault && typeName == "transform") {
        // A file leaves out zeros, and must not find a startup camera where a new scene has it.
        node->plug("translate").setVector({});
        node->plug("rotate").setVector({});
    }
    // Registers the parent that the file named, even if the node was put under that shape's
    // transform instead, so that the file's own paths still lead to it.
    m_names.add(name, *node, !node->isDag() ? nullptr : parentTarget ? parentTarget->node : &graph().world());
    makeCurrent(node);
}

void SceneReader::selectNode(const Statement& statement)
{
    static const mel::Syntax syntax{.flags = {{"ne", "noExpand"}, {"r", "replace"}, {"cl", "clear"}}};
    makeCurrent(nullptr);
    const mel::Arguments arguments(syntax, statement.arguments);
    // Without an object there is nothing to select, and the statements that follow have no current
    // node.
    if (arguments.objects().empty())
        return;
    const std::string name = arguments.object();
    if (const std::optional<Target> target = m_names.find(name)) {
        // In an import, default and shared nodes are found but not made current, so the file's
        // settings for them are not applied.
        makeCurrent(isOffLimits(*target->node) ? nullptr : target->node);
        return;
    }
    m_omissions.add(Omissions::Nodes, withoutRoot(name));
    // A leading colon marks a node that the file expects to exist already. On open, an unknown
    // node takes its place and becomes current to receive the settings; an import just notes the
    // name.
    if (m_mode == Mode::Open && name.starts_with(':')) {
        Node& node = graph().createNode("unknown", withoutRoot(name));
        node.attachments.get<Unread>().isMissingDefault = true;
        node.isShared = true;
        m_names.add(withoutRoot(name), node, nullptr);
        makeCurrent(&node);
    }
}

bool SceneReader::isOffLimits(const Node& node) const
{
    return m_mode == Mode::Import && (node.isDefault || node.isShared);
}

void SceneReader::setUuid(const Statement& statement)
{
    static const mel::Syntax syntax{.flags = {{"uid", "uuid"}}, .maxObjects = 1};
    const mel::Arguments arguments(syntax, statement.arguments);
    if (!arguments.has("uuid"))
        throw Error("A scene file may use 'rename' only to give a node its UUID.");
    // Parsed even when it will not be used, so a malformed UUID is an error in an import too.
    // Imported nodes keep the UUID they were created with.
    const Uuid uuid = parseUuid(arguments.object());
    if (m_current && m_mode == Mode::Open)
        m_current->uuid = uuid;
}

void SceneReader::lockNode(const Statement& statement)
{
    static const mel::Syntax syntax{
        .flags = {{"l", "lock", "b"}, {"lu", "lockUnpublished", "b"}, {"ln", "lockName", "b"}}};
    const mel::Arguments arguments(syntax, statement.arguments);
    // A bare lockNode locks, since no flag was used. If there are flags but no -lock among them,
    // the node ends up unlocked.
    if (m_current)
        m_current->isLocked = arguments.boolean("lock", arguments.uses().empty());
}

void SceneReader::addParent(const Statement& statement)
{
    const mel::Arguments arguments(kParentSyntax, statement.arguments);
    const std::optional<Target> child = m_names.find(arguments.object(0));
    const std::optional<Target> parent =
        arguments.has("world") ? Target{&graph().world()} : m_names.find(arguments.object(1));
    // Only -addObject, which adds an instance, is carried out, and only if both ends are known.
    if (!child || !parent || !child->node->isDag() || !arguments.has("addObject"))
        return passOver(statement); // an edit to a reference
    graph().addParent(*child->node, *parent->node);
    // The graph and the file's names are updated together; otherwise a later path through the new
    // parent would not be found.
    m_names.addInstance(*child->node, *parent->node);
}

// Any change of node goes through here. The mesh must be finished first, because finishMesh stores
// it on the old m_current.
void SceneReader::makeCurrent(Node* node)
{
    finishMesh();
    m_current = node;
    m_inPlaybackScript = false;
}

void SceneReader::finishMesh()
{
    // Emptied before the work, so that a mesh whose builder throws is not tried again. A pending
    // mesh implies a current node, which is why m_current is not tested for null.
    std::optional<PendingMesh> pending = std::exchange(m_mesh, std::nullopt);
    if (!pending || !m_current->alive())
        return;
    // Errors are reported at the line kept with the mesh, not at the statement that happened to
    // end it.
    atLine(pending->line, [&] {
        if (std::optional<Mesh> mesh = pending->builder.finish())
            setOwnMesh(*m_current, std::move(*mesh));
    });
    if (pending->builder.skippedHoles())
        m_omissions.add(Omissions::Holes, m_current->name());
}

} // namespace host
