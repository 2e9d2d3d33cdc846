// Edits the hierarchy of the host's scene at random, as a user might. The same seed gives the same edits.
#pragma once

#include <random>
#include <string>
#include <vector>

class RandomEdits {
public:
    /// Adds two render layers, which hold the camera "persp", and a material to the scene.
    explicit RandomEdits(unsigned seed);

    /// Creates, deletes, moves, reparents, instances, hides, shows, renames or shades an object. Maya may refuse an
    /// edit, such as parenting a group under its own child.
    void editObject();
    /// Changes the members of a layer and which layer is current. A running render has to be reloaded afterwards.
    void changeLayer();

    /// The edits so far as MEL, to reproduce a failure.
    const std::string& script() const { return m_Script; }

private:
    void run(const std::string& command);
    unsigned below(std::size_t limit) { return m_Random() % limit; }
    std::string newName() { return "object" + std::to_string(++m_uiNames); }
    std::string anyTransform();

    std::mt19937 m_Random;
    unsigned m_uiNames = 0;
    std::string m_Script;
};
