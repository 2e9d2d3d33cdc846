// The Attribute Editor. The first node of a type that it shows runs the type's template, whose editorTemplate commands
// describe the rows of a page. Further nodes of that type reuse the page, and custom rows get their replace call.
#pragma once

#include "graph/Node.h"
#include "mel/Syntax.h"

#include <set>

namespace host::ui {

class AttributeEditor {
public:
    /// Throws Error if the template or a row fails; the page is then discarded.
    void show(Node& node);
    /// Shows the same node again, if it still exists.
    void update();
    void discardPages();
    void editorTemplate(const mel::Arguments& arguments);

private:
    struct Row {
        enum class Kind { BeginFrame, BeginScroll, End, Separator, Control, Custom, Extra };

        Kind kind;
        std::string label, annotation;
        bool collapsed = true;
        mel::StringArray attributes;
        std::string newScript, replaceScript, changeProcedure;
        std::string column; // holds the row's controls once it is built
    };

    struct Page {
        std::vector<Row> rows;
        std::set<std::string> handled; // the attributes that the extra controls leave out
        std::string layout;
    };

    void describe(Page& page, const Node& node);
    static void build(Page& page, const Node& node);
    static void fill(const Page& page, const Row& row, const Node& node, bool isNew);
    static void addExtraControls(const Page& page, const Node& node);

    std::map<std::string, std::shared_ptr<Page>> m_pages; // by node type
    Page* m_described = nullptr;
    std::weak_ptr<Node> m_shown;
};

} // namespace host::ui
