/*
 * Shows the attributes of one node in panels described by MEL templates. While a template runs,
 * its editorTemplate calls append rows to the page in m_described; build() then turns the rows
 * into layouts, and fill() puts controls into them. Pages are kept by node type in m_pages, so a
 * second node of the same type only has its rows refilled. New controls land in
 * tree().defaultParent, which has to be set before each script or control command.
 */
#include "ui/AttributeEditor.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "ui/ControlTree.h"
#include "ui/UiCommands.h"

namespace host::ui {
namespace {

/// Made by initMainWindow.mel.
constexpr const char* kEditorLayout = "AErootLayout";

mel::Value call(const std::string& name, const std::vector<mel::Value>& arguments = {})
{
    return instance().interpreter().call(name, arguments);
}

std::string templateOf(const NodeType& type)
{
    // The type itself is tried first, then its bases, so the most specific template wins.
    for (const NodeType* ancestor = &type; ancestor; ancestor = ancestor->base) {
        const std::string name = "AE" + ancestor->name + "Template";
        if (call("exists", {name}).toBool())
            return name;
    }
    return "AEdefaultTemplate";
}

// Makes one control under the present default parent. Without a label, the nice name of the
// attribute is asked for.
void addControl(const Node& node, const std::string& attribute, const std::string& label, const std::string& annotation,
                const std::string& changeProcedure)
{
    const Plug plug = node.plug(attribute);
    const std::string name = node.uniqueName() + "." + attribute;
    const std::string text = label.empty() ? call("attributeName", {"-nice", name}).toString() : label;
    // The procedure gets the node as its argument: "update" becomes the command update "node1".
    const std::string changed = changeProcedure.empty() ? "" : changeProcedure + " " + mel::quote(node.uniqueName());
    const Attribute& definition = *plug.attribute;
    // Messages and typed data other than strings have no value to edit in a field, so they get a
    // control that leads to the connected node.
    const bool isLink = definition.kind == Attribute::Kind::Message ||
                        (definition.kind == Attribute::Kind::Typed && definition.dataType != MFnData::kString);
    // Arrays are tested first, so an array of messages is shown as a list and not as a single
    // link.
    if (plug.isArray())
        call("AEnewNonNumericMulti", {node.uniqueName(), attribute, text, changed, plug.elements()});
    else if (isLink)
        call("attrNavigationControlGrp", {"-attribute", name, "-label", text, "-annotation", annotation});
    else
        call("attrControlGrp", {"-attribute", name, "-label", text, "-annotation", annotation, "-cc", changed});
}

Node& nodeNamed(const std::string& name)
{
    if (Node* node = graph().findNode(name))
        return *node;
    throw Error("No object matches name: " + name);
}

} // namespace

// Records one step of a template without making any control. The first flag that matches decides
// the row; flags without a branch here, such as beginNoOptimize, are accepted and add nothing.
void AttributeEditor::editorTemplate(const mel::Arguments& arguments)
{
    if (!m_described)
        throw Error("editorTemplate: No template is being built.");
    std::vector<Row>& rows = m_described->rows;
    const mel::StringArray objects = arguments.objectNames();
    if (arguments.has("beginLayout")) {
        rows.push_back({.kind = Row::Kind::BeginFrame,
                        .label = arguments.string("beginLayout"),
                        .collapsed = arguments.boolean("collapse", true)});
    } else if (arguments.has("beginScrollLayout")) {
        rows.push_back({Row::Kind::BeginScroll});
    } else if (arguments.has("endLayout") || arguments.has("endScrollLayout")) {
        // Both kinds of layout end in the same row, because build() simply closes the innermost
        // one.
        rows.push_back({Row::Kind::End});
    } else if (arguments.has("addSeparator")) {
        rows.push_back({Row::Kind::Separator});
    } else if (arguments.has("addExtraControls")) {
        // The extra controls take three rows: a frame, its content and its end.
        rows.push_back(
            {.kind = Row::Kind::BeginFrame, .label = arguments.string("extraControlsLabel", "Extra Attributes")});
        rows.insert(rows.end(), {{Row::Kind::Extra}, {Row::Kind::End}});
    } else if (arguments.has("suppress")) {
        // Adds no row, but marks the attribute as handled, which keeps it out of the extra
        // controls.
        m_described->handled.insert(arguments.string("suppress"));
    } else if (arguments.has("addControl")) {
        rows.push_back({.kind = Row::Kind::Control,
                        .label = arguments.string("label"),
                        .annotation = arguments.string("annotation"),
                        .attributes = {arguments.object()},
                        .changeProcedure = objects.size() > 1 ? objects[1] : ""});
        m_described->handled.insert(objects[0]);
    } else if (arguments.has("callCustom")) {
        // The first two objects are the scripts that make and refill the row; the rest are the
        // attributes passed to them.
        Row row{.kind = Row::Kind::Custom, .newScript = arguments.object(0), .replaceScript = arguments.object(1)};
        row.attributes.assign(objects.begin() + 2, objects.end());
        m_described->handled.insert(row.attributes.begin(), row.attributes.end());
        rows.push_back(std::move(row));
    }
}

void AttributeEditor::describe(Page& page, const Node& node)
{
    // Lets editorTemplate know where its rows go. If the template fails, the reset below is not
    // reached, and show() does it instead.
    m_described = &page;
    call(templateOf(node.type()), {node.uniqueName()});
    m_described = nullptr;
}

void AttributeEditor::build(Page& page, const Node& node)
{
    const auto column = [](const std::string& parent) { return call("columnLayout", {"-parent", parent}).toString(); };
    // Set before any row is built, so that show() can find and remove the layout if a later row
    // fails.
    page.layout =
        call("columnLayout", {"-parent", kEditorLayout, "AttrEd" + node.type().name + "FormLayout"}).toString();
    // The layouts still open, innermost last. New rows go into the last one.
    mel::StringArray open{page.layout};
    for (Row& row : page.rows) {
        switch (row.kind) {
        case Row::Kind::BeginFrame:
            // The column inside the frame is what gets pushed, so a single End row closes both.
            open.push_back(column(call("frameLayout", {"-parent", open.back(), "-label", row.label, "-collapsable",
                                                       true, "-collapse", row.collapsed})
                                      .toString()));
            break;
        case Row::Kind::BeginScroll:
            open.push_back(column(call("scrollLayout", {"-parent", open.back()}).toString()));
            break;
        case Row::Kind::End:
            // The layout of the page itself is never closed, so a surplus End does nothing.
            if (open.size() > 1)
                open.pop_back();
            break;
        case Row::Kind::Separator: call("separator", {"-parent", open.back()}); break;
        // Each row with content gets its own column, so that it can be refilled later without
        // losing its place. A row without a column is skipped by show().
        default: row.column = column(open.back()); fill(page, row, node, true);
        }
    }
}

// Fills the column of one row for the given node. isNew tells a first filling from a change of
// node, which matters for custom rows and arrays.
void AttributeEditor::fill(const Page& page, const Row& row, const Node& node, bool isNew)
{
    Control& column = tree().get(row.column);
    tree().defaultParent = &column;
    if (row.kind == Row::Kind::Custom) {
        // The old controls of a custom row are not removed here; the replace script works on them.
        std::string script = isNew ? row.newScript : row.replaceScript;
        for (const std::string& attribute : row.attributes)
            script += " " + mel::quote(node.uniqueName() + "." + attribute);
        instance().interpreter().run(script);
    } else if (row.kind == Row::Kind::Extra) {
        // Rebuilt every time, because nodes of one type can differ in the attributes added to
        // them.
        tree().removeChildren(column);
        addExtraControls(page, node);
    } else if (const Plug plug = node.plug(row.attributes[0]); plug.isArray() && !isNew) {
        // The existing list is passed on with the new node and its elements, instead of being made
        // again.
        call("AEreplaceNonNumericMulti",
             {column.children.at(0)->path(), node.uniqueName(), row.attributes[0], "", plug.elements()});
    } else {
        // Other controls are made anew, since they are bound to the full name of the node's
        // attribute.
        tree().removeChildren(column);
        addControl(node, row.attributes[0], row.label, row.annotation, row.changeProcedure);
    }
}

void AttributeEditor::addExtraControls(const Page& page, const Node& node)
{
    // Remembered because making a control may change the default parent. It is set again before
    // each one.
    Control* const column = tree().defaultParent;
    for (const Attribute* attribute : node.allAttributes()) {
        // Children are left to the control of their parent. Templates may use long or short names,
        // so both are looked up among the handled ones.
        if (attribute->parent || attribute->hidden || !attribute->writable ||
            attribute->kind == Attribute::Kind::Message || page.handled.contains(attribute->name) ||
            page.handled.contains(attribute->shortName))
            continue;
        tree().defaultParent = column;
        addControl(node, attribute->name, {}, {}, {});
    }
}

// Brings up the page for the node, building it if its type has none yet, and hides the others.
void AttributeEditor::show(Node& node)
{
    const std::string& type = node.type().name;
    const bool isNew = !m_pages.contains(type);
    // A row's script may discard the pages.
    const std::shared_ptr<Page> page = isNew ? m_pages[type] = std::make_shared<Page>() : m_pages[type];
    // Forgotten until the page is complete, so that an update() called from a row's script does
    // not start show() again.
    m_shown.reset();
    try {
        if (isNew) {
            describe(*page, node);
            build(*page, node);
        }
        for (const Row& row : page->rows) {
            // A new page was already filled by build(), so only the rows of a reused one are
            // filled here.
            if (!isNew && !row.column.empty())
                fill(*page, row, node, false);
        }
    } catch (const Error&) {
        m_described = nullptr;
        // A half-built page must not be reused. With its entry and layout gone, the next show()
        // starts from the template again.
        m_pages.erase(type);
        if (Control* layout = tree().find(page->layout))
            tree().remove(*layout);
        throw;
    }
    m_shown = node.shared();
    // All pages remain in the editor layout, and only the one for this node is managed.
    for (const auto& layout : tree().get(kEditorLayout).children)
        layout->flags["manage"] = {layout->path() == page->layout};
}

void AttributeEditor::update()
{
    // Does nothing if no node is shown or the node has been deleted since.
    if (const NodePtr node = m_shown.lock(); node && node->alive())
        show(*node);
}

void AttributeEditor::discardPages()
{
    // m_shown is kept, so a following update() builds the page again, as refreshEditorTemplates
    // relies on.
    m_pages.clear();
    tree().removeChildren(tree().get(kEditorLayout));
}

void addAttributeEditorCommands(mel::Interpreter& interpreter)
{
    // The editor is looked up when a command runs, not when it is added. These commands return an
    // empty value.
    const auto add = [&](const char* name, const char* flags, void (*action)(AttributeEditor&, const mel::Arguments&)) {
        addUiCommand(interpreter, name, {.flags = mel::flagTable(flags)}, [action](const mel::Arguments& arguments) {
            action(service<AttributeEditor>(), arguments);
            return mel::Value();
        });
    };
    // Each entry is the long name, the short name and, after a colon, the type of the value:
    // "label/l:s" takes a string, while "endLayout/el" takes none.
    add("editorTemplate",
        "beginLayout/bl:s collapse/cl:b endLayout/el beginScrollLayout/bsl endScrollLayout/esl addSeparator/as "
        "addControl/ac label/l:s annotation/ann:s callCustom/ccu suppress/s:s addExtraControls/aec "
        "extraControlsLabel/ecl:s beginNoOptimize/bno endNoOptimize/eno interruptOptimize/io",
        [](auto& editor, const auto& arguments) { editor.editorTemplate(arguments); });
    add("showEditor", "", [](auto& editor, const auto& arguments) { editor.show(nodeNamed(arguments.object())); });
    add("refreshEditorTemplates", "", [](auto& editor, const auto&) {
        editor.discardPages();
        editor.update();
    });
    add("AEnewNonNumericMultiAddNewItem", "", [](auto& editor, const auto& arguments) {
        const Plug array = nodeNamed(arguments.object(0)).plug(arguments.object(1));
        if (!array.isArray())
            throw Error(array.name() + " is not an array.");
        // The element has to be created explicitly before the update, so that it is listed without
        // having a value or a connection.
        array.element(array.nextElement()).create();
        editor.update();
    });
    add("AEremoveMultiElement", "", [](auto& editor, const auto& arguments) {
        const Plug element = graph().findPlug(arguments.object());
        // An empty plug is tested first, so a name that matches nothing gives the same error as a
        // plug outside any array.
        if (!element || !element.isElement())
            throw Error(arguments.object() + " is not an element of an array.");
        element.remove();
        editor.update();
    });
}

} // namespace host::ui
