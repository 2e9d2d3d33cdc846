/*
 * Writes the MEL procedure with which Maya lays out the Attribute Editor page of a node. A page is
 * a flat list of rows, each a finished statement or a pointer to an input's attribute. The
 * pointers are resolved against the description only when editorTemplateScript() writes the text,
 * so a layout can name inputs without knowing how they are drawn. The attributes must therefore
 * outlive the rows that point at them.
 */
#include "nodes/base/EditorLayout.h"

#include "core/Mel.h"
#include "nodes/base/NodeDescription.h"

#include <maya/MFnAttribute.h>

namespace {

std::string literal(const std::string& text)
{
    return melQuote(text.c_str()).asChar();
}

EditorRows rowOf(const Input& input)
{
    const std::string name = MFnAttribute(*input.attribute).name().asChar();
    switch (input.kind) {
    case Input::Kind::Link: return pinRow(input.rowPinKind, input.rowPrecision, name);
    case Input::Kind::List: return controlRow(name);
    // Kinds other than links and lists are drawn as a plain value behind the input's icon.
    default: return valueRow(input.rowIcon, name);
    }
}

std::string statementOf(const EditorRows::Row& row, const NodeDescription& description)
{
    if (!row.input)
        return row.statement;
    const Input* input = description.find(*row.input);
    // An attribute that the description does not list still gets a row, with Maya's own control.
    // Each of these helpers yields exactly one row, which is why front() is enough.
    return (input ? rowOf(*input) : controlRow(MFnAttribute(*row.input).name().asChar())).rows().front().statement;
}

} // namespace

EditorRows::EditorRows(std::initializer_list<EditorRows> parts)
{
    // Parts are joined in order and nesting is flattened. An empty part adds nothing, so callers
    // can pass one for a row that is switched off.
    for (const EditorRows& part : parts)
        m_aRows.insert(m_aRows.end(), part.m_aRows.begin(), part.m_aRows.end());
}

EditorRows EditorRows::statement(const std::string& arguments)
{
    return call("editorTemplate " + arguments);
}

EditorRows EditorRows::call(const std::string& expression)
{
    EditorRows result;
    result.m_aRows.push_back({.statement = expression + ";"});
    return result;
}

EditorRows frame(const char* title, Frame state, const EditorRows& rows)
{
    const char* collapse = state == Frame::Collapsed ? " -collapse 1" : " -collapse 0";
    // The layout is opened and closed by rows of its own, so frames nest as long as the pair stays
    // together around its content.
    return {EditorRows::statement("-beginLayout " + literal(title) + collapse), rows,
            EditorRows::statement("-endLayout")};
}

EditorRows customRow(const std::string& newProcedure, const std::string& replaceProcedure,
                     const std::vector<std::string>& words)
{
    std::string arguments = "-callCustom " + literal(newProcedure) + " " + literal(replaceProcedure);
    for (const std::string& word : words)
        arguments += " " + literal(word);
    return EditorRows::statement(arguments);
}

EditorRows valueRow(const char* icon, const std::string& attribute)
{
    return customRow("AEattrVntNew", "AEattrVntReplace", {icon, attribute});
}

EditorRows colorRow(const std::string& attribute)
{
    return customRow("AEattrColorNew", "AEattrColorReplace", {"vantorRGBSpectrumTexture", attribute});
}

EditorRows pinRow(int kind, int precision, const std::string& attribute)
{
    // The numbers go inside the quoted procedure names, where they arrive as plain leading
    // arguments. As separate words they would get the node's name as a prefix. With kind 3 and
    // precision 2 the first procedure is "AEattrNodeNew 3 2".
    const std::string numbers = " " + std::to_string(kind) + " " + std::to_string(precision);
    return customRow("AEattrNodeNew" + numbers, "AEattrNodeReplace" + numbers, {attribute});
}

EditorRows separatorRow()
{
    return EditorRows::statement("-addSeparator");
}

EditorRows controlRow(const std::string& attribute)
{
    return EditorRows::statement("-addControl " + literal(attribute));
}

EditorRows storeButtonRow(const std::string& attribute)
{
    return customRow("AEstoreButtonNew", "AEstoreButtonReplace", {attribute});
}

EditorRows visibleInputRows(const NodeDescription& description)
{
    EditorRows rows;
    for (const Input& input : description.inputs) {
        // The child of a list is left to the row of that list.
        if (!input.flags.hidden && !description.isListChild(input))
            rows = {rows, *input.attribute};
    }
    return rows;
}

std::string editorTemplateScript(const NodeDescription& description, const char* typeName)
{
    const EditorLayout& layout = description.editor;
    const EditorRows none;
    const EditorRows extraControls = EditorRows::statement("-addExtraControls");

    const auto suppression = [](const std::vector<const char*>& names) {
        EditorRows rows;
        for (const char* name : names)
            rows = {rows, EditorRows::statement("-suppress " + literal(name))};
        return rows;
    };
    // Extra controls inside the frame come with the node's own suppressions.
    const EditorRows ownSuppressions = suppression(layout.suppressed);
    // Rows given by the layout replace the default ones altogether; they are not added to them.
    const EditorRows framed = {layout.rows.rows().empty() ? visibleInputRows(description) : layout.rows,
                               layout.storeButton ? storeButtonRow(layout.storeButton) : none,
                               layout.extraControlsInFrame ? EditorRows{extraControls, ownSuppressions} : none};
    // The order is that of the page. The heading precedes the scroll layout and so stays in place,
    // and a frame without rows is left out instead of being shown empty. The extra controls appear
    // once, either in the frame or after it.
    const EditorRows page = {
        layout.heading,
        EditorRows::statement("-beginScrollLayout"),
        framed.rows().empty() ? none : frame("Vantor", Frame::Expanded, framed),
        layout.afterFrame,
        layout.extraControlsInFrame ? none : EditorRows{extraControls, ownSuppressions},
        suppression({"caching", "nodeState"}),
    };

    // Maya finds the procedure by its name: for a type "foo" it has to be AEfooTemplate.
    std::string script = std::string("global proc AE") + typeName + "Template(string $nodeName)\n{\n";
    if (layout.swatch != Swatch::None)
        script += layout.swatch == Swatch::Maya ? "    AEswatchDisplay $nodeName;\n"
                                                : "    AEvantorSwatchDisplay $nodeName;\n";
    for (const EditorRows::Row& row : page.rows())
        script += "    " + statementOf(row, description) + "\n";
    // The loop runs in Maya when the page is built, not here, so it covers the attributes that the
    // node has at that moment.
    if (layout.suppressesWritable)
        script += "    for ($attribute in `listAttr -write $nodeName`)\n        editorTemplate -suppress $attribute;\n";
    // Closes the scroll layout that the page rows opened. It comes last so that all statements
    // after the heading fall inside.
    return script + "    editorTemplate -endScrollLayout;\n}\n";
}
