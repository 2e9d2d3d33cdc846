// A fixture for looking at a node type's Attribute Editor page.
#pragma once

#include "support/PluginFixture.h"

#include <control/Ui.h>

class EditorFixture : public PluginFixture {
protected:
    /// Shows a new node. Gives "[title " for a frame, the attribute of a control that has one, and else its label.
    static std::string outline(const std::string& type)
    {
        mel("showEditor `createNode " + type + "`");
        std::string text;
        for (const host::control::ControlInfo& control : host::control::listControls("AErootLayout")) {
            const std::string& plug = control.attribute;
            const std::string word = plug.empty() ? control.label : plug.substr(plug.find('.') + 1);
            if (control.shown && !word.empty() && word != " ")
                text += (control.type == "frameLayout" ? "[" : "") + word + " ";
        }
        return text;
    }

    /// Shows "first" and then "second", two new nodes of that type.
    static void showTwo(const std::string& type, const std::string& preparation = {})
    {
        mel("createNode " + type + " -name first; createNode " + type + " -name second;" + preparation +
            "; showEditor first; showEditor second");
    }
};
