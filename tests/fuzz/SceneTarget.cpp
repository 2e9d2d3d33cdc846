/*
 * Opens the input as a scene in a host that is started once and kept for later inputs, then saves
 * and reopens what was accepted.
 */
#include "Targets.h"

#include <control/Host.h>

#include <filesystem>

namespace control = host::control;

bool fuzz::tryScene(std::string_view input)
{
    if (!control::isRunning())
        control::start({.batch = true, .projectFolder = std::filesystem::current_path()});
    writeFile("input.ma", input);
    const bool opened = control::runMel("file -force -open \"input.ma\"").ok;
    if (opened) {
        // Reading the bounding boxes makes the host evaluate the nodes, and a node that fails to
        // is no finding.
        control::runMel(R"(for ($node in `ls -dag -long`) catchQuiet(`getAttr ($node + ".boundingBoxMin")`))");
        const control::Result again = control::runMel(R"(file -exportAll "again.ma"; file -force -open "again.ma")");
        require(again.ok, "what opens can be saved and opened again: " + again.error);
    }
    control::takeMessages();
    require(control::takeViolations().empty(), "no file makes the host misuse itself");
    return opened;
}
