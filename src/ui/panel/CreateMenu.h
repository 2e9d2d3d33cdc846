// The node panel's right-click menu, which creates any node of the categories in $vntNodeTypeInfo.
#pragma once

class QWidget;

namespace CreateMenu {

/// Reads the categories and their node types, once for each load of the plug-in. Reports a failure.
bool readCategories();

/// Shows the menu at the cursor and waits for it, if there are categories.
void show(QWidget* parent);

} // namespace CreateMenu
