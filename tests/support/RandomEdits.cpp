/*
 * Draws edits from a seeded generator and runs them in the host's scene, one MEL command string at
 * a time. Each goes through run(), which also writes it to the script, so that a failing sequence
 * can be replayed without the generator. Objects are looked up in the scene before every edit,
 * since earlier ones may have renamed, moved or deleted them.
 */
#include "support/RandomEdits.h"

#include <control/Host.h>

RandomEdits::RandomEdits(unsigned seed) : m_Random(seed)
{
    run("createRenderLayer -n layer0 persp; createRenderLayer -n layer1 persp");
    run("createNode vantorDiffuseMaterial -n paint; sets -r true -em -n paintSG;"
        "connectAttr -f paint.outColor paintSG.surfaceShader");
}

void RandomEdits::run(const std::string& command)
{
    // A refused command is kept as a MEL comment, so a replay skips it but a reader still sees it.
    m_Script += (host::control::runMel(command).ok ? "" : "// refused: ") + command + ";\n";
}

std::string RandomEdits::anyTransform()
{
    const std::vector<std::string> paths = host::control::runMel("ls -long -type transform \"object*\"").strings;
    // The check for an empty list also keeps below() from dividing by zero.
    return paths.empty() ? std::string() : "\"" + paths[below(paths.size())] + "\"";
}

void RandomEdits::editObject()
{
    // Both may be the same object, or one may lie below the other; Maya then refuses some of the
    // edits.
    const std::string object = anyTransform(), other = anyTransform();
    const std::string cube = "polyCube -ch 0 -n " + newName() + " -w " + std::to_string(1 + below(9));
    const std::string move = "setAttr (" + object + " + \".tx\") " + std::to_string(below(9));
    // The whole list is built on each call, so names and random numbers are used up for entries
    // that are not picked, and object numbers have gaps. Adding or moving an entry changes what a
    // seed gives.
    const std::string edits[] = {
        cube,
        cube,
        "group -em -n " + newName(),
        "group -n " + newName() + " " + object,
        "delete " + object,
        move,
        move + "; setAttr (" + object + " + \".ry\") 90",
        "parent -r " + object + " " + other,
        "parent -r " + object + " " + other,
        "parent -r -w " + object,
        "parent -add " + object + " " + other,
        "instance -n " + newName() + " " + object,
        "duplicate -n " + newName() + " " + object,
        "hide " + object,
        "showHidden " + object,
        "showHidden " + object,
        "rename " + object + " " + newName(),
        "sets -e -fe paintSG " + object,
    };
    // An entry listed twice is twice as likely: a cube has 2 chances in 18. In a scene without
    // objects it is the sole choice, as the other commands would lack their operand.
    run(object.empty() ? cube : edits[below(std::size(edits))]);
}

void RandomEdits::changeLayer()
{
    const std::string layer = "layer" + std::to_string(below(2));
    for (int i = 0; i < 3; ++i) {
        // Three in four of these edits add the object, the rest remove it.
        if (const std::string object = anyTransform(); !object.empty())
            run("editRenderLayerMembers -noRecurse " + std::string(below(4) ? "" : "-remove ") + layer + " " + object);
    }
    run("editRenderLayerGlobals -currentRenderLayer " + (below(2) ? layer : "defaultRenderLayer"));
}
