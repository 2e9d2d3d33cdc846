// The host fixture, with short ways from names to the Maya classes.
#pragma once

#include "support/HostFixture.h"

#include <maya/MDagPath.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

#include <gmock/gmock.h>

class SceneFixture : public HostFixture {
protected:
    // A name that matches nothing fails the test but does not stop it, because EXPECT_TRUE carries
    // on: the caller then gets a null object.
    static MObject node(const std::string& name)
    {
        MObject found;
        EXPECT_TRUE(listOf(name).getDependNode(0, found)) << name;
        return found;
    }

    static MDagPath path(const std::string& name)
    {
        MDagPath found;
        EXPECT_TRUE(listOf(name).getDagPath(0, found)) << name;
        return found;
    }

    static MPlug plug(const std::string& name)
    {
        MPlug found;
        EXPECT_TRUE(listOf(name).getPlug(0, found)) << name;
        return found;
    }

    // Compares element by element with an absolute tolerance of 1e-5, and a result of another
    // length than `expected` fails too.
    static auto near(const Numbers& expected) { return testing::Pointwise(testing::DoubleNear(1e-5), expected); }
    static Numbers worldPosition(const std::string& name) { return melNumbers("xform -q -ws -t \"" + name + "\""); }

    /// Saves the scene in the project, and opens it again.
    static void saveAndReopen() { mel("file -rename saved.ma; file -save; file -f -new; file -f -o saved.ma;"); }

private:
    // The status of the add is dropped here. A name that is not found leaves index 0 empty, so the
    // getters above report it.
    static MSelectionList listOf(const std::string& name)
    {
        MSelectionList list;
        list.add(name.c_str());
        return list;
    }
};
