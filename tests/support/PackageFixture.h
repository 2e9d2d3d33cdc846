// A fixture for tests that make package files.
#pragma once

#include "support/RenderingFixture.h"

#include <functional>

// Builds small packages in code and imports them through the plug-in's own command. A test passes
// a build function that fills a fresh root graph; writePackage exports that graph to a file, and
// the import helpers create a Maya node, import the file into it and give the engine node that
// computing its output leaves. The node helpers return a node, so that calls nest from a source to
// what uses it.
class PackageFixture : public RenderingFixture {
protected:
    using Graph = Vantor::ApiNodeGraph;
    using Node = Vantor::ApiNode;
    using Build = std::function<void(Graph&)>;

    static Node* add(Graph& graph, Vantor::NodeType type, const char* name = "")
    {
        Node* node = Node::create(type, &graph);
        node->setName(name);
        return node;
    }

    /// Adds a node with `source` on one of its pins.
    static Node* feed(Node* source, Graph& graph, Vantor::NodeType type, Vantor::PinId pin = Vantor::Pin::Input)
    {
        Node* node = add(graph, type);
        node->connectTo(pin, source);
        return node;
    }

    // Gives back the node it was handed, so that the call can stand inside connectTo, as in
    // redBall.
    static Node* painted(Node* diffuseMaterial, Vantor::Vec3<float> color)
    {
        diffuseMaterial->setPinValue(Vantor::Pin::Diffuse, color);
        return diffuseMaterial;
    }

    static void redMaterial(Graph& graph) { painted(add(graph, Vantor::Type::DiffuseMaterial, "paint"), {1, 0, 0}); }

    /// A ball of radius 2.
    static void redBall(Graph& graph)
    {
        Node* ball = add(graph, Vantor::Type::SphereLight, "ball");
        ball->setPinValue(Vantor::Pin::Radius, 2.0f);
        ball->connectTo(Vantor::Pin::Material, painted(add(graph, Vantor::Type::DiffuseMaterial, "paint"), {1, 0, 0}));
    }

    /// Gives the file's path.
    std::string writePackage(const std::string& name, const Build& build, std::uint32_t version = 8010400) const
    {
        // The graph lives only until its text is written. Pointers into it that `build` keeps are
        // invalid once this returns.
        Vantor::ApiRootNodeGraph* graph = Vantor::ApiRootNodeGraph::create(version);
        build(*graph);
        const std::string path = writeFile(name, graph->exportToString());
        graph->destroy();
        return path;
    }

    static std::string importCommand(const std::string& node, const std::string& path)
    {
        // The quotes keep a path with spaces in one argument.
        return "vantor -vpx " + node + " \"" + path + "\"";
    }

    /// Makes the node "skin" or "prop" of a new package, and gives its linker.
    Node& importMaterial(const Build& build = redMaterial) const
    {
        // writePackage runs while the command is being put together, so the file exists before any
        // of the MEL does. Node and file names are fixed, so use this once per scene.
        mel("createNode vantorVpakMaterial -n skin; " + importCommand("skin", writePackage("in/skin.vpak", build)));
        return computed("skin.outMaterial");
    }
    Node& importProxy(const Build& build = redBall) const
    {
        mel("createNode vantorVpakProxy -n prop; " + importCommand("prop", writePackage("in/prop.vpak", build)));
        return computed("prop.outGeo");
    }

    std::string packageFolder() const { return tempPath("project/assets/VpakFiles"); }
};
