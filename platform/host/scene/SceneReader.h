// Builds a scene from a Maya ASCII file. The file is data: its statements never reach the MEL interpreter, and only
// those that build a scene are accepted. Errors name the file and the line.
#pragma once

#include "mel/CommandReader.h"
#include "scene/FileNames.h"
#include "scene/MeshStatements.h"
#include "scene/Omissions.h"

#include <unordered_set>

namespace host {

class SceneReader {
public:
    /// An import leaves the default nodes, the units and the playback range as they are.
    enum class Mode { Open, Import };

    /// Loads the file and checks that it is whole, made of known statements and that their values can be read. Changes
    /// nothing. Throws Error.
    SceneReader(std::string path, Mode mode);

    /// Throws Error.
    void read();

private:
    using Statement = mel::PlainCommand;
    using Handler = void (SceneReader::*)(const Statement&);

    struct PendingMesh {
        MeshBuilder builder;
        int line = 0;
    };

    static Handler handlerOf(const std::string& name);
    void check();
    template <class Action>
    void atLine(int line, Action action) const;
    void finish();

    // The statements about the file as a whole.
    void requirePlugin(const Statement& statement);
    void setUnits(const Statement& statement);
    void setFileInfo(const Statement& statement);
    void noteReference(const Statement& statement);
    void passOver(const Statement& statement);

    // The statements about nodes.
    void createNode(const Statement& statement);
    void selectNode(const Statement& statement);
    void setUuid(const Statement& statement);
    void lockNode(const Statement& statement);
    void addParent(const Statement& statement);
    Node* existingNode(const std::string& type, const std::string& name, Node* parent, bool shared) const;
    NodeType& standInType(const std::string& name, bool hasParent) const;
    void makeCurrent(Node* node);
    void finishMesh();

    // The statements about attributes.
    void addAttribute(const Statement& statement);
    void setAttribute(const Statement& statement);
    void connect(const Statement& statement);
    void disconnect(const Statement& statement);
    bool applySetAttr(const Target& target, const SetAttrCall& call);
    void readPlaybackRange(const SetAttrCall& call);
    void keepUnread(Node& node, const Statement& statement, const std::string& attribute);
    bool isOffLimits(const Node& node) const;

    std::string m_path;
    Mode m_mode;
    std::string m_text;
    std::unordered_set<std::string> m_parentNames;

    FileNames m_names;
    std::vector<Node*> m_created;
    Node* m_current = nullptr; // null while the statements are about a node that is passed over
    bool m_inPlaybackScript = false;
    std::optional<PendingMesh> m_mesh;
    std::vector<Plug> m_plugsToLock; // at the end, so that the file can still connect them
    Omissions m_omissions;
};

/// Maya keeps the playback range as the text of a script node with this name.
inline constexpr const char* kPlaybackScriptName = "sceneConfigurationScriptNode";

} // namespace host
