/*
 * Pops up a menu of the plug-in's node types, whose entries run a shadingNode command.
 * readCategories has to come before show: it fetches a flat table of categories from a MEL
 * variable, asks Maya for the node types of each classification, and keeps both in variables that
 * outlive the call. show then builds a new menu from them each time, and does nothing while the
 * table is empty.
 */
#include "ui/panel/CreateMenu.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "ui/panel/Panel.h"

#include <maya/MGlobal.h>
#include <maya/MQtUtil.h>
#include <maya/MStringArray.h>

#include <QMenu>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

/// The strings of one category.
enum Column { MenuPath, BaseName, Classification, ShadingNodeFlag, IconFile, ColumnCount };

// The defaulted comparison follows the order of the members, so a std::set sorts by icon file
// first. As that name starts with the node type, the menu lists entries by type and not by nice
// name.
struct Entry {
    auto operator<=>(const Entry&) const = default;

    std::string iconFile, niceName, command;
};

struct VntRunCommandFunctor {
    void operator()() const { runMel(command); }

    MString command;
};

MStringArray m_asNodesCategories;
std::map<std::string, std::set<Entry>> m_msClasifiedNiceNodeNames;

/// "vantorUvwTransformTexture" gives "Uvw Transform": the submenu already says what the last word would.
std::string niceName(const MString& typeName)
{
    // The lookahead drops these words only at the end of the type name. The lower-case prefix
    // never matches, and a run of capitals or digits stays with the letters after it:
    // `vantorRGBSpectrumTexture` gives "RGBSpectrum".
    const QRegularExpression word(
        "(?!Material$|Texture$|Transform$|Projection$|Emission$|Medium$|Node$)([0-9A-Z]+[a-z_-]*)");
    QStringList words;
    for (auto matches = word.globalMatch(MQtUtil::toQString(typeName)); matches.hasNext();)
        words.append(matches.next().captured());
    return words.join(' ').toStdString();
}

std::set<Entry> entriesFor(const MStringArray& types, const MString& flag)
{
    std::set<Entry> entries;
    for (unsigned i = 0; i < types.length(); ++i) {
        // A type whose name holds nothing but the prefix and one of the dropped words has no nice
        // name, and gets no entry.
        if (const std::string name = niceName(types[i]); !name.empty())
            entries.insert({(types[i] + "16.png").asChar(), name, ("shadingNode " + flag + " " + types[i]).asChar()});
    }
    return entries;
}

void fill(QMenu& top)
{
    std::map<QString, QMenu*> submenus;
    // Every row takes ColumnCount = 5 strings, so a table of 10 strings has rows that start at 0
    // and 5.
    for (unsigned row = 0; row + ColumnCount <= m_asNodesCategories.length(); row += ColumnCount) {
        const std::set<Entry>& entries = m_msClasifiedNiceNodeNames[m_asNodesCategories[row + Classification].asChar()];
        const QStringList titles =
            MQtUtil::toQString(m_asNodesCategories[row + MenuPath]).split('/', Qt::SkipEmptyParts);
        // Skipping before any submenu is made keeps empty submenus out of the menu.
        if (entries.empty() || titles.empty())
            continue;

        QMenu* menu = &top;
        for (const QString& title : titles) {
            // Submenus are looked up by title alone, whatever their depth, so a title has to stand
            // for one place in the whole menu. The row that first uses a title also gives the
            // submenu its icon.
            QMenu*& submenu = submenus[title];
            if (!submenu)
                submenu = menu->addMenu(Panel::icon(m_asNodesCategories[row + IconFile]), title);
            menu = submenu;
        }
        for (const Entry& entry : entries) {
            QObject::connect(menu->addAction(Panel::icon(entry.iconFile.c_str()), entry.niceName.c_str()),
                             &QAction::triggered, VntRunCommandFunctor{entry.command.c_str()});
        }
    }
}

} // namespace

bool CreateMenu::readCategories()
{
    constexpr const char* wrongInfo = "Vantor: error creating Vantor workspace panel menu: nodes type info is wrong";
    if (m_asNodesCategories.length() > 0)
        return true;
    // The assignment is there for its value: executeCommand hands back the result of the
    // statement, here the whole array.
    if (!checked(MGlobal::executeCommand("string $vntNodeTypeInfoTmp[] = $vntNodeTypeInfo", m_asNodesCategories),
                 "Vantor: Maya internal error accessing node-categories when creating Vantor workspace panel: "))
        return false;
    if (m_asNodesCategories.length() == 0 || m_asNodesCategories.length() % ColumnCount != 0)
        return reportError(wrongInfo);

    for (unsigned row = 0; row < m_asNodesCategories.length(); row += ColumnCount) {
        const MString& classification = m_asNodesCategories[row + Classification];
        // A classification that can't be listed costs only its own entries. The other rows are
        // still read, and the result is still true.
        if (MStringArray types; MGlobal::executeCommand("listNodeTypes " + melQuote(classification), types))
            m_msClasifiedNiceNodeNames[classification.asChar()] =
                entriesFor(types, m_asNodesCategories[row + ShadingNodeFlag]);
        else
            reportWarning(wrongInfo);
    }
    return true;
}

void CreateMenu::show(QWidget* parent)
{
    if (m_asNodesCategories.length() < ColumnCount)
        return;
    // The parent takes the menu along if it is deleted while the menu is open.
    const QPointer<QMenu> menu = new QMenu(parent);
    fill(*menu);
    // exec returns only once the menu has closed, so the menu can be deleted right after it.
    menu->exec(QCursor::pos());
    delete menu;
}
