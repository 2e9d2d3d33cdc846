// A small plug-in for the host's tests. It tells what happens to it through info messages.

#include <maya/MAnimControl.h>
#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MFileIO.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MGlobal.h>
#include <maya/MNodeClass.h>
#include <maya/MPlugArray.h>
#include <maya/MPxCommand.h>
#include <maya/MPxData.h>
#include <maya/MPxLocatorNode.h>
#include <maya/MSceneMessage.h>
#include <maya/MSyntax.h>

#include <ostream>

namespace {

void say(const MString& text)
{
    MGlobal::displayInfo(text);
}

// A static object, so its constructor runs when the library is opened, ahead of initializePlugin,
// and its destructor when the library is really closed. That is why "opened" precedes "loaded" and
// "closed" comes after the nodes are destroyed.
const struct Library {
    Library() { say(MGlobal::mayaState() == MGlobal::kBatch ? "opened in batch" : "opened"); }
    ~Library() { say("closed"); }
} library;

template <class T>
void* create()
{
    return new T;
}

struct Note : MPxData {
    static inline const MTypeId id{0x70001};

    // Takes one argument and moves next past it, so that the caller goes on reading at the right
    // place.
    MStatus readASCII(const MArgList& arguments, unsigned& next) override { return arguments.get(next++, text); }
    MStatus writeASCII(std::ostream& out) override
    {
        out << '"' << text.asChar() << '"';
        return MS::kSuccess;
    }
    // The cast is unchecked: source must be a Note.
    void copy(const MPxData& source) override { text = static_cast<const Note&>(source).text; }
    MTypeId typeId() const override { return id; }
    MString name() const override { return "sampleNote"; }

    MString text;
};

/// output = input * factor + the dynamic attribute "extra" + the length of the note. A negative input fails.
/// earlier = the input half a frame ago.
struct Scale : MPxNode {
    static inline const MTypeId id{0x70002};
    // Shared by all nodes of the type and filled by initialize, which runs at registration, before
    // a node can compute.
    static inline MObject input, factor, note, output, earlier;

    static MStatus initialize()
    {
        MFnNumericAttribute number;
        input = number.create("input", "i", MFnNumericData::kDouble);
        factor = number.create("factor", "f", MFnNumericData::kDouble, 10);
        number.setMax(5);
        output = number.create("output", "o", MFnNumericData::kDouble);
        // Acts on the attribute created last, so it must directly follow the creation of output.
        number.setWritable(false);
        earlier = number.create("earlier", "e", MFnNumericData::kDouble);
        number.setWritable(false);
        note = MFnTypedAttribute().create("note", "n", Note::id);
        MFnEnumAttribute choice;
        const MObject mode = choice.create("mode", "m", 7);
        choice.addField("only", 0);

        // Attributes have to belong to the node type before attributeAffects can relate them. mode
        // affects nothing, as compute does not read it.
        for (const MObject& attribute : {input, factor, note, mode, output, earlier})
            addAttribute(attribute);
        for (const MObject& attribute : {input, factor, note})
            attributeAffects(attribute, output);
        return attributeAffects(input, earlier);
    }

    ~Scale() override { say("destroyed " + name()); }
    // Not done in the constructor, since the node has no MObject, and so no name, until
    // construction is over.
    void postConstructor() override { say("made " + name()); }
    void copyInternalData(MPxNode* original) override { say("copied " + original->name()); }

    // Fills either earlier or output and marks that plug clean. For output with input 8, factor
    // 10, extra 0.5 and the note "four" the result is 80 + 0.5 + 4 = 84.5.
    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        say("compute " + plug.name());
        if (plug == earlier) {
            // The current time is the starting value; the context of the block then puts in its
            // own time where it has one.
            MTime now = MAnimControl::currentTime();
            block.context().getTime(now);
            // The block holds values for its own time, so the input at another time is asked from
            // a plug: at frame 10 it is read at 9.5.
            block.outputValue(plug).set(MPlug(thisMObject(), input).asDouble(now - 0.5));
            return block.setClean(plug);
        }
        const double value = block.inputValue(input).asDouble();
        // Returns before setClean, so a failed plug is not passed off as computed.
        if (value < 0)
            return MS::kFailure;
        MFnDependencyNode node(thisMObject());
        // The first compute that gets this far adds the attribute; a node read from a scene may
        // have it already. It must exist before the block is asked for it below.
        if (!node.hasAttribute("extra"))
            node.addAttribute(MFnNumericAttribute().create("extra", "x", MFnNumericData::kDouble));
        // Null while no note has been set, which then counts as length 0.
        const auto* held = static_cast<const Note*>(block.inputValue(note).asPluginData());
        block.outputValue(plug).set(value * block.inputValue(factor).asDouble() +
                                    block.inputValue(node.attribute("extra")).asDouble() +
                                    (held ? held->text.length() : 0));
        return block.setClean(plug);
    }

    // A dynamic attribute cannot be named in initialize, so its effect on output is declared here.
    // Without this, setting extra after a compute would leave the old output standing.
    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override
    {
        if (plug.isDynamic())
            affected.append(MPlug(thisMObject(), output));
        return MS::kSuccess;
    }

    MStatus legalConnection(const MPlug& plug, const MPlug&, bool asSource, bool& isLegal) const override
    {
        // factor may feed other plugs but may not be fed itself.
        isLegal = asSource || !(plug == factor);
        return MS::kSuccess;
    }

    MStatus connectionMade(const MPlug& plug, const MPlug&, bool asSource) override
    {
        say((asSource ? "feeds from " : "is fed at ") + plug.name());
        // This status tells the host to go on with its usual handling of the connection.
        return MS::kUnknownParameter;
    }

    MStatus connectionBroken(const MPlug& plug, const MPlug&, bool) override
    {
        say("lost " + plug.name());
        return MS::kUnknownParameter;
    }
};

struct Marker : MPxLocatorNode {
    static inline const MTypeId id{0x70003};

    static MStatus initialize() { return MS::kSuccess; }
    // The full path includes the transform that createNode puts above a locator.
    void postConstructor() override { say("made " + MDagPath::getAPathTo(thisMObject()).fullPathName()); }
};

/// sampleRepeat [-times N] TEXT
struct Repeat : MPxCommand {
    static MSyntax makeSyntax()
    {
        MSyntax syntax;
        syntax.addFlag("-t", "-times", MSyntax::kLong);
        syntax.addArg(MSyntax::kString);
        return syntax;
    }

    MStatus doIt(const MArgList& list) override
    {
        MStatus status;
        // Parsing checks the list against makeSyntax, so an unknown flag such as -often shows up
        // in status.
        const MArgDatabase arguments(syntax(), list, &status);
        MString text, result;
        if (!status || !arguments.getCommandArgument(0, text))
            return MS::kFailure;
        // Stays 1 when the flag is not given. A count of zero or less gives an empty result.
        int times = 1;
        arguments.getFlagArgument("-t", 0, times);
        while (times-- > 0)
            result += text;
        setResult(result);
        return MS::kSuccess;
    }
};

// Kept from load to unload, because removal needs the same attribute object and the same callback
// ids.
MObject tag;
MCallbackId afterOpen, exiting;

} // namespace

// Registers everything the tests look for. The data type comes before sampleScale, whose
// initialize makes an attribute of that type, and the MEL procedures are defined before registerUI
// names them.
MStatus initializePlugin(MObject object)
{
    MFnPlugin plugin(object, "Tests", "1.5");
    say(MFileIO::isOpeningFile() ? "loaded by a scene" : "loaded");
    plugin.registerData("sampleNote", Note::id, create<Note>);
    plugin.registerNode("sampleScale", Scale::id, create<Scale>, Scale::initialize);
    plugin.registerNode("sampleMarker", Marker::id, create<Marker>, Marker::initialize, MPxNode::kLocatorNode);
    plugin.registerCommand("sampleRepeat", create<Repeat>, Repeat::makeSyntax);
    tag = MFnNumericAttribute().create("sampleTag", "stag", MFnNumericData::kInt, 3);
    MNodeClass("shape").addExtensionAttribute(tag);
    afterOpen = MSceneMessage::addCallback(MSceneMessage::kAfterOpen, [](void*) { say("after open"); });
    exiting = MSceneMessage::addCallback(MSceneMessage::kMayaExiting, [](void*) { say("exiting"); });
    // The global is declared without a value, so a second load goes on from the old count instead
    // of starting at 0.
    MGlobal::executeCommand("global int $sampleMenus;"
                            "global proc sampleShow() { global int $sampleMenus; $sampleMenus += 1; }"
                            "global proc sampleHide() { global int $sampleMenus; $sampleMenus += 10; }");
    return plugin.registerUI("sampleShow", "sampleHide");
}

// Undoes initializePlugin, nodes before the data type they use. With the option sampleIsCareless
// set it stops halfway and still reports success, leaving the exit callback and the command for
// the host to find.
MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    MMessage::removeCallback(afterOpen);
    MNodeClass("shape").removeExtensionAttribute(tag);
    plugin.deregisterNode(Marker::id);
    plugin.deregisterNode(Scale::id);
    plugin.deregisterData(Note::id);
    int careless = 0;
    MGlobal::executeCommand("optionVar -exists sampleIsCareless", careless);
    if (careless)
        return MS::kSuccess;
    MMessage::removeCallback(exiting);
    return plugin.deregisterCommand("sampleRepeat");
}
