#include "render/EditorWindows.h"

#include "core/IdleEvent.h"
#include "core/Mel.h"
#include "nodes/base/Plugs.h"

#include <maya/MObjectHandle.h>
#include <vantor/ApiMainWindow.h>
#include <vantor/ApiNodeGraph.h>

#include <future>

using namespace Vantor;

namespace EditorWindows {
namespace {

struct Editor {
    /// Not its name, which may change or pass to another node while the window is open.
    MObjectHandle node;
    /// Ends with the window's state. Destroying it joins the thread.
    std::future<std::string> thread;
};

std::list<Editor> g_Editors;
IdleEvents g_ClosedEditors;
/// Of the graph editor that closed last.
std::string g_WindowState;

void storeEdits(std::list<Editor>::iterator editor)
{
    if (std::string state = editor->thread.get(); !state.empty())
        g_WindowState = std::move(state);
    const MObjectHandle node = editor->node;
    g_Editors.erase(editor);
    if (node.isValid())
        runMel("catchQuiet(`vantor -vpx " + melQuote(Plugs::uniqueNodeName(node.object())) + " \"\"`)");
}

bool open(const MObject& node, std::function<std::string()> showWindow)
{
    const auto editor = g_Editors.insert(g_Editors.end(), {.node = node});
    try {
        editor->thread = std::async(std::launch::async, [editor, showWindow = std::move(showWindow)] {
            const std::string state = showWindow();
            g_ClosedEditors.post([editor] { storeEdits(editor); });
            return state;
        });
    } catch (const std::system_error&) {
        g_Editors.erase(editor);
        return false;
    }
    return true;
}

void selectMaterial(const ApiNodeGraph& graph)
{
    ApiNodeArray outputs;
    graph.getOutputNodes(outputs);
    if (outputs.empty() || outputs.front()->type() != Type::MaterialOutputLinker)
        return;
    ApiItem* material = outputs.front()->inputNode(Pin::Input, false);
    if (material && material->isOutputLinker())
        material = material->graphOwner();
    if (material)
        material->select();
}

} // namespace

bool openNodegraphWindow(ApiNodeGraph& graph, const MObject& node)
{
    // Here, since the graph may be gone by the time the thread runs.
    selectMaterial(graph);
    return open(node, [&graph, state = g_WindowState] {
        return graph.showWindow(true, state.empty() ? nullptr : state.c_str());
    });
}

bool openOslWindow(ApiNode& oslNode, const MObject& node)
{
    return open(node, [&oslNode] {
        oslNode.showOslWindow(false);
        return std::string();
    });
}

void closeAll()
{
    for (const Editor& editor : g_Editors) {
        // Again and again, since a thread may not have opened its window yet.
        do
            ApiMainWindow::closeEditorWindows();
        while (editor.thread.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready);
    }
    g_Editors.clear();
    g_ClosedEditors.cancel();
}

} // namespace EditorWindows
