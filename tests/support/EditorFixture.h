// A fixture for looking at a node type's Attribute Editor page.
#pragma once

#include "support/PluginFixture.h"

#include <control/Ui.h>

class EditorFixture : public PluginFixture {
protected:
    /// "[title " for a frame, and the attribute's name for a row. Rows are drawn by stand-ins that only name it.
    static std::string outline(const std::string& type)
    {
        mel(R"(global proc row(string $plug) { text -l (`substitute ".*\\." $plug ""`); }
            global proc AEvantorSwatchDisplay(string $node) {}
            global proc AEattrVntNew(string $icon, string $plug) { row($plug); }
            global proc AEattrColorNew(string $icon, string $plug) { row($plug); }
            global proc AEattrNodeNew(int $kind, int $precision, string $plug) { row($plug); }
            global proc vantorLayersControlNew(string $plug) { row($plug); }
            global proc AEcreateVirtualMaterialList(string $plug) { row($plug); }
            global proc AEstoreButtonNew(string $plug) { text -l "store"; })");
        mel("showEditor `createNode " + type + "`");
        std::string text;
        for (const host::control::ControlInfo& control : host::control::listControls("AErootLayout")) {
            if (control.shown && !control.label.empty())
                text += (control.type == "frameLayout" ? "[" : "") + control.label + " ";
        }
        return text;
    }
};
