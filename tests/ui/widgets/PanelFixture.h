// The open node panel, and a user with a mouse in front of it.
#pragma once

#include "support/PluginFixture.h"

#include <maya/MQtUtil.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

// Drives the panel as a user would and turns what it shows into short strings that tests can
// compare. A test calls open() before the other panel helpers, since these look the control up by
// name and use it unchecked. They look it up on each call and keep no pointer, so they go on
// working after the panel is closed, rebuilt or restored. Rows are addressed by their text: row()
// finds the index, placeOf() turns it into a point, and the mouse helpers click there.
class PanelFixture : public PluginFixture {
protected:
    static void open()
    {
        mel("vantor -crp");
        control()->resize(400, 900);
        host::control::pumpIdle();
    }

    /// Each is "type name", with the type's prefix left out.
    static void create(const Strings& nodes)
    {
        // "DiffuseMaterial b" is split at its space and becomes "createNode vantorDiffuseMaterial
        // -name b"; the second part keeps the space as the separator.
        for (const std::string& node : nodes)
            mel("createNode vantor" + node.substr(0, node.find(' ')) + " -name" + node.substr(node.find(' ')));
    }

    static QWidget* control() { return MQtUtil::findControl("vantorWorkspacePanel"); }
    static QTreeView& tree() { return *control()->findChild<QTreeView*>(); }
    static QLineEdit* searchField() { return control()->findChild<QLineEdit*>(); }

    /// "Cameras(a b) Textures(c)". With `asShown`, collapsed groups keep their members to themselves.
    static std::string outline(const QModelIndex& parent = {}, bool asShown = false)
    {
        std::string text;
        for (int i = 0; i < tree().model()->rowCount(parent); ++i) {
            const QModelIndex index = tree().model()->index(i, 0, parent);
            text += (i > 0 ? " " : "") + index.data().toString().toStdString();
            // The recursion skips the members of a collapsed group when `asShown` is set, but the
            // group's own name has been added already.
            if (tree().model()->hasChildren(index) && (!asShown || tree().isExpanded(index)))
                text += "(" + outline(index, asShown) + ")";
        }
        return text;
    }

    static std::string onShow() { return outline({}, true); }

    static QModelIndex row(const char* text)
    {
        const QAbstractItemModel& model = *tree().model();
        // The search goes through all levels and stops at the first hit, so a group wins over a
        // node of the same name that is listed further down.
        const QModelIndexList found =
            model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        // Throwing with the whole outline ends the test with a readable reason, where an invalid
        // index would give puzzling failures later.
        if (found.empty())
            throw std::runtime_error(std::string("The panel has no row ") + text + ": " + outline());
        return found.front();
    }

    /// Which of the four marks it is, by its pixels.
    static std::string markOf(const QIcon& icon)
    {
        // A QIcon made from a file can't be relied on to tell its name, so both icons are drawn at
        // 16 pixels and their images compared.
        for (const std::string name : {"PinIcon12", "EmptyValue", "Camera16", "CameraPin16"}) {
            const QIcon mark((melString("internalVar -userBitmapsDir") + name + ".png").c_str());
            if (icon.pixmap(16).toImage() == mark.pixmap(16).toImage())
                return name;
        }
        return icon.isNull() ? "none" : "other";
    }

    /// "PinIcon12 light"
    static std::string look(const char* text)
    {
        const QColor color = row(text).data(Qt::ForegroundRole).value<QBrush>().color();
        // Any other colour adds nothing, so that look() then gives the mark's name alone.
        const char* shade = color == Qt::lightGray ? " light" : color == Qt::darkGray ? " dark" : "";
        return markOf(row(text).data(Qt::DecorationRole).value<QIcon>()) + shade;
    }

    static QPoint placeOf(const char* text)
    {
        // Scrolling comes first: it expands collapsed parents and brings the row into the
        // viewport, without which visualRect() gives no place to click.
        tree().scrollTo(row(text));
        return tree().visualRect(row(text)).center();
    }

    static void click(const char* text) { QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, placeOf(text)); }

    static void doubleClick(const char* text)
    {
        // Qt's item views take a double click as one only on the index that was pressed before,
        // hence the plain click first.
        click(text);
        QTest::mouseDClick(tree().viewport(), Qt::LeftButton, {}, placeOf(text));
    }

    /// Does `action`, which must open a menu, and lets `user` work that menu.
    static void withMenu(const std::function<void()>& action, const std::function<void(QMenu&)>& user)
    {
        bool wasOpen = false;
        // Destroying the context cancels a timer that hasn't fired, so the lambda can't run after
        // the locals that it refers to are gone.
        QObject context;
        // The timer is set before the action, because an open menu runs its own event loop and
        // holds up action() until it closes.
        QTimer::singleShot(0, &context, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                wasOpen = true;
                user(*menu);
                menu->close();
            }
        });
        action();
        EXPECT_TRUE(wasOpen);
    }

    /// Picks the item, and gives the submenu that this opens, if any.
    static QMenu* choose(QMenu* menu, const char* text)
    {
        // A null menu counts as one without items, so nested calls of choose() report a failure
        // instead of crashing when an outer item is missing.
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                // An item with a submenu is merely made active; Return is for the items that do
                // something.
                if (!action->menu())
                    QTest::keyClick(menu, Qt::Key_Return);
                return action->menu();
            }
        }
        ADD_FAILURE() << "The menu has no item " << text;
        return nullptr;
    }

    /// The node that feeds the plug.
    static std::string sourceOf(const std::string& plug)
    {
        // Leaving out destinations gives the incoming side, and -shapes names the shape instead of
        // its transform. Tests expect an empty string for a plug that nothing feeds.
        return melString("listConnections -destination false -shapes true " + plug);
    }
};
