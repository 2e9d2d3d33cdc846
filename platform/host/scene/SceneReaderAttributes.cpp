#include "scene/SceneReader.h"

#include "commands/AddAttr.h"
#include "commands/AnimationCommands.h"
#include "commands/ValueText.h"
#include "graph/Graph.h"
#include "scene/Unread.h"

#include <algorithm>

namespace host {
namespace {

const mel::Syntax kConnectSyntax{
    .flags = {{"na", "nextAvailable"}, {"f", "force"}, {"l", "lock", "b"}, {"rd", "referenceDest", "s"}},
    .minObjects = 2,
    .maxObjects = 2};

/// "camera.imn", for the summary.
std::string describe(const Node& node, const std::string& member)
{
    // The index and all behind it are cut off, so "a[3].b" and "a[4].b" both count as "a".
    return node.type().name + "." + member.substr(0, member.find('['));
}

bool standsInForUnknown(const Node& node)
{
    // An attachment that merely holds kept statements does not count. Losses on a node of a known
    // type are therefore still reported.
    const Unread* unread = node.attachments.find<Unread>();
    return unread && (!unread->typeName.empty() || unread->isMissingDefault);
}

/// In a file, a transform does not answer for its shape.
Plug ownPlug(const Target& target)
{
    const Plug plug = findPlug(target);
    return plug.node == target.node ? plug : Plug();
}

// With nextAvailable, an array destination gets a new element. Otherwise the plug is used as
// named, and a connection that already exists is left alone.
void connectOnce(const Plug& source, const Plug& destination, bool nextAvailable)
{
    if (nextAvailable && destination.isArray()) {
        const auto isElement = [&](const Plug& plug) { return plug.array() == destination; };
        // The default nodes come with connections that every file repeats.
        if (!source.node->isDefault || std::ranges::none_of(source.destinations(), isElement))
            graph().connect(source, destination.element(destination.nextElement()));
    } else if (destination.source() != source) {
        graph().connect(source, destination, true);
    }
}

} // namespace

void SceneReader::keepUnread(Node& node, const Statement& statement, const std::string& attribute)
{
    if (!standsInForUnknown(node))
        m_omissions.add(Omissions::Attributes, describe(node, attribute));
    // The text is kept in the order of the file, and SceneWriter puts it back before the values of
    // the node.
    node.attachments.get<Unread>().statements.push_back(statementText(statement));
}

void SceneReader::addAttribute(const Statement& statement)
{
    if (!m_current)
        return;
    // Stays in place if parsing fails before a name is known, so that the summary still has
    // something to show.
    std::string name = "addAttr";
    const MStatus added = attempt([&] {
        const mel::Arguments arguments(addAttrSyntax(), statement.arguments);
        name = arguments.string("longName", arguments.string("shortName"));
        // A plug-in may have added it already, on hearing of the new node.
        if (!m_current->findAttribute(name))
            addAttr(*m_current, arguments);
    });
    if (!added)
        keepUnread(*m_current, statement, name);
}

// The range is stored as script text in ".b". The text is parsed rather than run, and only a first
// statement playbackOptions is carried out. Modes other than Open keep the range of the present
// scene.
void SceneReader::readPlaybackRange(const SetAttrCall& call)
{
    if (call.plug != ".b" || call.values.empty() || m_mode != Mode::Open)
        return;
    // SceneWriter stores the command without a semicolon, so one is added to end the statement.
    const std::string text = call.values.front().toString() + ";";
    const MStatus understood = attempt([&] {
        const std::optional<Statement> statement = mel::CommandReader(text, m_path).next();
        if (!statement || statement->name != "playbackOptions")
            throw Error("The script sets no playback range.");
        playbackOptions(mel::Arguments(playbackOptionsSyntax(), statement->arguments));
    });
    if (!understood)
        m_omissions.add(Omissions::Statements, kPlaybackScriptName);
}

void SceneReader::setAttribute(const Statement& statement)
{
    const SetAttrCall call(statement.arguments);
    if (m_inPlaybackScript)
        return readPlaybackRange(call);

    // ".tx" means the current node, while "cube.tx" is searched for by name.
    const bool aboutCurrent = call.plug.starts_with('.');
    if (aboutCurrent && !m_current)
        return;
    const std::optional<Target> target =
        aboutCurrent ? Target{m_current, {}, call.plug.substr(1)} : m_names.find(call.plug);
    // There is no node that could keep the statement, so only the name before the dot is noted.
    if (!target)
        return m_omissions.add(Omissions::Nodes, call.plug.substr(0, call.plug.find('.')));
    if (!aboutCurrent && isOffLimits(*target->node))
        return;

    // The mesh builder is asked first and gathers its data over several statements. Calls it does
    // not take go on as ordinary values.
    if (aboutCurrent && m_current->hasFn(MFn::kMesh)) {
        if (!m_mesh)
            m_mesh = PendingMesh{};
        if (m_mesh->builder.read(call)) {
            if (m_mesh->line == 0 || call.type == "polyFaces")
                m_mesh->line = statement.line;
            return;
        }
    }
    // A call without values, lock or keyable state, such as one that only announces the size of an
    // array, is neither applied nor kept.
    const bool onlyAHint = call.values.empty() && !call.lock && !call.keyable;
    if (!onlyAHint && !applySetAttr(*target, call))
        keepUnread(*target->node, statement, target->member);
}

/// Malformed values are an error. Well-formed ones that do not fit belong to an attribute that only shares its name
/// with the host's, and answer false like those of an unknown one.
bool SceneReader::applySetAttr(const Target& target, const SetAttrCall& call)
{
    // A range on another node, such as the shape below a transform, is refused for the same reason
    // as in ownPlug.
    const std::optional<PlugRange> plugs = PlugRange::find(target, WholeArray::Keep);
    if (!plugs || (*plugs)[0].node != target.node)
        return false;
    std::optional<std::vector<Value>> values;
    if (!call.values.empty() && !(values = parseValues(call.type, call.values, plugs->size())))
        return false;

    // Errors from parseValues above leave this function, but errors from here on answer false, and
    // the caller then keeps the statement.
    return attempt([&] {
        if (values) {
            // A plug-in may have locked it on hearing of the new node.
            const Plug first = (*plugs)[0];
            if (first.isLocked()) {
                first.setLocked(false);
                m_plugsToLock.push_back(first);
            }
            assignValues(*plugs, *values, Limits::Ignore);
        }
        // Single plugs are listed only if there is a state to set on them; plain values need no
        // list.
        for (const Plug& plug : call.lock || call.keyable ? listPlugs(*plugs) : std::vector<Plug>()) {
            if (call.keyable)
                plug.setKeyable(*call.keyable);
            if (call.lock == true)
                m_plugsToLock.push_back(plug);
        }
    });
}

void SceneReader::connect(const Statement& statement)
{
    // A connection is not part of any node's block, so the current node is given up before
    // anything else.
    makeCurrent(nullptr);
    const mel::Arguments arguments(kConnectSyntax, statement.arguments);
    const std::optional<Target> from = m_names.find(arguments.object(0)), to = m_names.find(arguments.object(1));
    if (!from || !to) {
        // If both ends are missing, only the source is named.
        const std::string missing = arguments.object(from ? 1 : 0);
        if (missing.starts_with(std::string(kPlaybackScriptName) + "."))
            return;
        return m_omissions.add(Omissions::Nodes, withoutRoot(missing.substr(0, missing.find('.'))));
    }
    const bool nextAvailable = arguments.has("nextAvailable");
    // A destination that is off limits may still gain an array element from a node that is not.
    // Its other connections stay untouched.
    if (isOffLimits(*to->node) && (!nextAvailable || isOffLimits(*from->node)))
        return;

    const Plug source = ownPlug(*from), destination = ownPlug(*to);
    // If a plug is missing or the connection fails, control falls through and the connection is
    // kept as an Unread input.
    if (source && destination && attempt([&] { connectOnce(source, destination, nextAvailable); })) {
        if (arguments.boolean("lock"))
            m_plugsToLock.push_back(destination);
        return;
    }
    if (!standsInForUnknown(*from->node) && !standsInForUnknown(*to->node))
        m_omissions.add(Omissions::Connections,
                        describe(*from->node, from->member) + " to " + describe(*to->node, to->member));
    // The destination keeps the connection, because SceneWriter saves connections by destination.
    // Paths come from the plugs where these were found, and otherwise from the names in the file.
    to->node->attachments.get<Unread>().inputs.push_back(
        {from->node->shared(), source ? source.path(false) : from->member,
         destination ? destination.path(false) : to->member, nextAvailable});
}

void SceneReader::disconnect(const Statement& statement)
{
    const mel::Arguments arguments(kConnectSyntax, statement.arguments);
    const std::optional<Target> from = m_names.find(arguments.object(0)), to = m_names.find(arguments.object(1));
    // An empty plug also covers a missing end, so `*from` below is read only when both nodes were
    // found.
    const Plug destination = from && to && !isOffLimits(*to->node) ? ownPlug(*to) : Plug();
    if (destination && destination.source() && destination.source() == ownPlug(*from))
        graph().disconnect(destination.source(), destination);
    else
        passOver(statement);
}

} // namespace host
