// The name of a frame's image files, with the places where the name of each pass goes.
#pragma once

#include <maya/MString.h>

#include <string>
#include <vector>

struct ImageFileName {
    /// Where a pass's name goes in Maya's own notation, which `text()` shows.
    static constexpr const char* m_szPlaceholder = "^1s";

    enum Placement {
        AfterName = -1, // it follows the scene's name
        AtToken = 0,    // it stands where the user wrote "%p"
        InFront = 1,    // it leads the file name, or this is a backup
    };

    /// The file of one pass. Outside a token, "_" parts the pass from the rest, and a nameless pass leaves no trace.
    /// A token needs a word, and gets `fallback` for a nameless pass.
    MString forPass(const MString& channelName, const char* fallback) const;
    /// The name with the placeholder at each place of a pass's name.
    MString text() const;

    /// Resolved, and parted where the passes' names go. Only the naming rules part it, so whatever the folders, the
    /// scene and the prefix hold, a placeholder included, stays in the files' names as it is.
    std::vector<std::string> pieces;
    Placement passNamePlacement = AfterName;
};

/// Whether `name` leads, by whatever way, to a file of the scene being rendered, which no image may take the place of:
/// the one that is open and, where a batch render renders a copy of it, the user's own.
bool isSceneFile(const std::string& name);

/// Makes the folder of `file`, a resolved name, and reports when it cannot.
bool createOutputPath(const MString& file);
