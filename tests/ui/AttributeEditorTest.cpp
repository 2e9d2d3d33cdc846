// The Attribute Editor pages as wholes: those of the plug-in's nodes, and the frame that Maya's own nodes get.
#include "support/InterfaceSteps.h"
#include "support/PluginFixture.h"

#include <filesystem>

using namespace host::control;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class AttributeEditor : public PluginFixture {
protected:
    /// Shows a node of the type and then another, whose page must know nothing of the first.
    void expectPageFollowsTheNode(const std::string& type)
    {
        // The trace puts the type into each failure message, since the callers run this for dozens
        // of types in one test.
        SCOPED_TRACE(type);
        const std::string first = melString("createNode " + type + " -name earlier");
        const std::string second = melString("createNode " + type + " -name later");
        // Showing both nodes in one go means that whatever the page kept from the first is still
        // there when the controls are read below.
        mel("showEditor " + first + "; showEditor " + second);
        pumpIdle();

        for (const ControlInfo& control : listControls("AttrEd" + type + "FormLayout")) {
            // The dot after the name ends the node part, so an attribute of a node called later1
            // would not pass for one of later.
            EXPECT_THAT(control.attribute, testing::AnyOf("", StartsWith(second + "."))) << control.path;
            // Flags also hold the command texts of a control. A command that still named the first
            // node would edit the wrong one while the page looked right.
            for (const auto& [flag, values] : control.flags)
                EXPECT_THAT(control.flag(flag), Not(HasSubstr(first))) << control.path << " -" << flag;
            if (control.type == "image" && !control.flag("image").empty()) {
                EXPECT_TRUE(std::filesystem::exists(control.flag("image"))) << control.flag("image");
            }
        }
        // Script jobs outlive the controls they serve unless they are tied to them, so one left
        // from the first node would show up here.
        EXPECT_THAT(melStrings("scriptJob -listJobs"), Not(testing::Contains(HasSubstr(first))));
        // A page that sets a UI template and does not restore the previous one would pass it on to
        // whatever is built next.
        EXPECT_EQ(melString("setUITemplate -query"), "NONE");
        EXPECT_EQ(takeErrors(), Strings());
        // The empty scene frees both names for the next type in the caller's loop.
        mel("file -new -force");
    }

    /// The titles of the frames that the page of a new node has in its frame "Vantor", that one included.
    static Strings vantorFrames(const std::string& type)
    {
        mel("showEditor `createNode " + type + "`");
        Strings titles;
        // The lookup takes the label and the layout to search in, and the list it feeds includes
        // the "Vantor" frame itself.
        for (const ControlInfo& control : listControls(shown("Vantor", "AErootLayout"))) {
            if (control.type == "frameLayout")
                titles.push_back(control.label + (control.flag("collapse") == "1" ? "" : " (open)"));
        }
        return titles;
    }
};

TEST_F(AttributeEditor, EveryNodeTypeOpensAndSwitchesToASecondNode)
{
    int types = 0;
    for (const std::string& entry : registrations()) {
        // The settings node is left out because the helper creates two nodes of a type. It is
        // shown by its existing name at the end instead. For the others, substr(5) cuts off "node
        // ", so "node vantorLut" gives "vantorLut".
        if (entry.starts_with("node ") && entry != "node vantorSettings") {
            expectPageFollowsTheNode(entry.substr(5));
            ++types;
        }
    }
    // Without a lower bound the test would pass when the loop found no types.
    EXPECT_GT(types, 60);
    mel("showEditor vantorSettings");
}

TEST_F(AttributeEditor, EveryExtendedMayaTypeOpensAndSwitchesToASecondNode)
{
    // The two plug-ins must be loaded first, or their node types would be missing from
    // allNodeTypes.
    mel("loadPlugin Ornatrix; loadPlugin xgenToolkit");
    Strings extended;
    for (const std::string& type : melStrings("allNodeTypes")) {
        const std::string query = "attributeQuery -type " + type + " -exists ";
        // Having either attribute is enough to count as extended. Types whose names start with
        // "vantor" are left to the test above, and the check on the name comes first, so no query
        // is run for them.
        if (!type.starts_with("vantor") && (melInt(query + "vntAnimData") || melInt(query + "vntTrAnimData")))
            extended.push_back(type);
    }
    EXPECT_THAT(extended, testing::IsSupersetOf({"camera", "mesh", "transform"}));
    for (const std::string& type : extended)
        expectPageFollowsTheNode(type);
}

TEST_F(AttributeEditor, MayasNodesGetTheFramesOfTheirType)
{
    // The comparison covers the order of the frames and which of them start open, not just their
    // titles.
    EXPECT_EQ(vantorFrames("mesh"), (Strings{"Vantor", "Light link", "Vertex attributes", "Color attributes (open)",
                                             "Float attributes (open)"}));
    EXPECT_EQ(vantorFrames("transform"), (Strings{"Vantor", "Vantor Hair material"}));
    EXPECT_EQ(
        vantorFrames("camera"),
        (Strings{"Vantor", "Thin lens camera", "Panoramic camera", "Baking camera", "OSL camera", "OSL dynamic (open)",
                 "OSL baking camera", "Universal camera", "Fisheye", "Panoramic", "Distortion", "Aberration",
                 "Optical vignetting", "Split-focus diopter", "Render settings overrides"}));
    // A lambert gets no such frame, and that has to end in an exception rather than in an empty
    // list.
    EXPECT_THROW(vantorFrames("lambert"), std::runtime_error);
}

TEST_F(AttributeEditor, TheFrameHasARowForEveryExtensionAttribute)
{
    mel("loadPlugin Ornatrix; loadPlugin xgenToolkit");
    for (const std::string type :
         {"camera", "mesh", "transform", "fluidShape", "stroke", "pfxHair", "HairShape", "xgmSplineDescription"}) {
        const std::string node = melString("createNode " + type);
        mel("showEditor " + node);
        Strings rows{"vntGeomType", "vntOslCode", "vntReloadFile", "hairColorConnect"}; // which have none
        // "mesh1.vntLayerId" becomes "vntLayerId". For a control without an attribute find gives
        // npos, adding 1 wraps it to 0, and the whole empty text is added, which does no harm.
        for (const ControlInfo& control : listControls(shown("Vantor", "AErootLayout")))
            rows.push_back(control.attribute.substr(control.attribute.find('.') + 1));
        for (const std::string& name : melStrings("listAttr -extension -visible " + node)) {
            // An attribute with a parent is part of a compound and is skipped, so the row of the
            // compound is enough.
            if (melStrings("attributeQuery -listParent -node " + node + " " + name).empty()) {
                EXPECT_THAT(rows, testing::Contains(name)) << type;
            }
        }
    }
}

} // namespace
