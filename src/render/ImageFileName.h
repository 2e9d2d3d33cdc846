// The name of a frame's image files, with a placeholder where the name of each pass goes.
#pragma once

#include <maya/MString.h>

struct ImageFileName {
    static constexpr const char* m_szPlaceholder = "^1s";

    enum Placement {
        AfterName = -1, // it follows the scene's name
        AtToken = 0,    // it stands where the user wrote "%p"
        InFront = 1,    // it leads the file name, or this is a backup
    };

    /// The file of one pass. Outside a token, "_" parts the pass from the rest, and a nameless pass leaves no trace.
    /// A token needs a word, and gets `fallback` for a nameless pass.
    MString forPass(const MString& channelName, const char* fallback) const;

    MString pattern; // resolved
    Placement passNamePlacement = AfterName;
};

/// Makes the folder of `file`, a resolved name, and reports when it cannot.
bool createOutputPath(const MString& file);
