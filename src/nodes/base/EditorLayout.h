// The Attribute Editor page of a described node, from which the MEL procedure AE<type>Template is written.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class MObject;
struct NodeDescription;

/// Any number of rows. Braces join them: {m_Power, m_Offset, frame("More", Frame::Collapsed, {m_Seed})}.
class EditorRows {
public:
    /// Either an input, drawn as its description says, or one ready-made `editorTemplate` statement.
    struct Row {
        const MObject* input = nullptr;
        std::string statement;
    };

    EditorRows() = default;
    EditorRows(const MObject& input) : m_aRows{{.input = &input}} {}
    EditorRows(std::initializer_list<EditorRows> parts);

    /// The statement `editorTemplate <arguments>;`.
    static EditorRows statement(const std::string& arguments);
    /// A call of a procedure that adds rows of its own. It may use `$nodeName`.
    static EditorRows call(const std::string& expression);

    const std::vector<Row>& rows() const { return m_aRows; }

private:
    std::vector<Row> m_aRows;
};

enum class Frame { Expanded, Collapsed };
EditorRows frame(const char* title, Frame state, const EditorRows& rows);

/// Maya calls the first procedure to build the row and the second to point it at another node, with each word
/// prefixed by the node's name and a dot.
EditorRows customRow(const std::string& newProcedure, const std::string& replaceProcedure,
                     const std::vector<std::string>& words);
/// A plain attribute behind an icon. This and the next two are for attributes that the description does not list.
EditorRows valueRow(const char* icon, const std::string& attribute);
EditorRows colorRow(const std::string& attribute);
EditorRows pinRow(int kind, int precision, const std::string& attribute);
EditorRows separatorRow();
/// Maya's own control for the attribute.
EditorRows controlRow(const std::string& attribute);
/// The button that stores the whole node in the local database. The attribute only names the row.
EditorRows storeButtonRow(const std::string& attribute);

enum class Swatch { Maya, Vantor, None };

struct EditorLayout {
    Swatch swatch = Swatch::Maya;
    /// Above the part of the page that scrolls.
    EditorRows heading;
    /// What the frame "Vantor" holds. Left empty, it holds every input that is not hidden, in the description's order.
    EditorRows rows;
    /// When set, that frame ends with the store button, named after this attribute.
    const char* storeButton = nullptr;
    bool extraControlsInFrame = false;
    EditorRows afterFrame;
    /// Kept out of the extra controls, as "caching" and "nodeState" always are.
    std::vector<const char*> suppressed;
    /// Keeps every writable attribute out of the extra controls too.
    bool suppressesWritable = false;
    /// An embedded script with procedures that only this page uses. It runs after the template is defined.
    const char* script = nullptr;
};

/// The rows of every input that is neither hidden nor the child of a list.
EditorRows visibleInputRows(const NodeDescription& description);

std::string editorTemplateScript(const NodeDescription& description, const char* typeName);
