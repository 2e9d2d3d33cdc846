// The world maps on the sun/sky's Attribute Editor page.
#include "support/PluginFixture.h"

#include <control/Ui.h>
#include <maya/MQtUtil.h>

#include <QWidget>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestmouse.h>

using namespace host::control;
using testing::Each;
using testing::ElementsAre;

namespace {

// Shows a sun/sky node in the Attribute Editor, clicks on its world maps and reads the marker back
// from their pixels. m_maps holds plain pointers that the fixture doesn't own, so show() has to
// collect them again whenever the page shows another node or is rebuilt.
class SunMap : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("createNode vantorSunSky -name sky");
        show("sky");
    }

    /// With every frame open.
    void show(const std::string& node)
    {
        mel("showEditor " + node);
        m_maps.clear();
        for (const ControlInfo& control : listControls("AErootLayout")) {
            // A page can hold several maps of the same name in different frames, so they are told
            // apart by path; each frame is opened so that its map is laid out and can be painted.
            if (control.type == "frameLayout")
                mel("frameLayout -edit -collapse false \"" + control.path + "\"");
            if (control.name == "dayLightMapImg")
                m_maps.push_back(MQtUtil::findControl(control.path.c_str()));
        }
        pumpIdle();
    }

    void click(QPoint pixel)
    {
        // The real cursor is moved as well, because the position in a mouse event doesn't change
        // what code gets when it asks for the cursor's place.
        QCursor::setPos(m_maps[0]->mapToGlobal(pixel));
        QTest::mouseClick(m_maps[0], Qt::LeftButton, {}, pixel);
    }

    /// For each map the middle of what is red on it: "x y", or "none".
    Strings markers() const
    {
        Strings places;
        for (QWidget* map : m_maps) {
            const QImage picture = map->grab().toImage();
            QRect red;
            for (int y = 0; y < picture.height(); ++y) {
                // Uniting with a null rectangle changes nothing, so `red` grows just by pixels of
                // exactly this colour. Red from x 304 to 308 has width 5 and gives 304 + 5 / 2 =
                // 306.
                for (int x = 0; x < picture.width(); ++x)
                    red |= picture.pixel(x, y) == qRgb(255, 15, 12) ? QRect(x, y, 1, 1) : QRect();
            }
            places.push_back(red.isNull() ? "none"
                                          : std::to_string(red.x() + red.width() / 2) + " " +
                                                std::to_string(red.y() + red.height() / 2));
        }
        return places;
    }

    std::vector<QWidget*> m_maps;
};

TEST_F(SunMap, AClickSetsThePlaceAndTheSun)
{
    const Numbers sun = melNumbers("getAttr sky.SunDir");
    // The values expected below fit a scale that starts at pixel 1: -180 + 299 * 360 / 599 =
    // -0.3005 and 90 - 149 * 180 / 299 = 0.3010.
    click({300, 150});
    EXPECT_NEAR(melNumber("getAttr sky.Longitude"), -0.3005, 1e-3);
    EXPECT_NEAR(melNumber("getAttr sky.Latitude"), 0.3010, 1e-3);
    EXPECT_NE(melNumbers("getAttr sky.SunDir"), sun);
    EXPECT_THAT(pendingIdleCommands(), Each(testing::Not(testing::HasSubstr("-sll"))));

    // By that scale pixel 0 would lie about 0.6 degrees beyond the edge, so the result has to be
    // clamped to -180 and 90.
    for (const QPoint corner : {QPoint(1, 1), QPoint(0, 1), QPoint(1, 0)}) {
        click(corner);
        EXPECT_EQ(melNumber("getAttr sky.Longitude"), -180);
        EXPECT_EQ(melNumber("getAttr sky.Latitude"), 90);
    }

    // An unknown map is passed over without an error, while a node that is no sun/sky is refused.
    mel("vantor -sll 0 sky noSuchMap; vantor -sll 1 sky noSuchMap");
    melError("vantor -sll 0 persp dayLightMapImg");
}

TEST_F(SunMap, TheMarkerFollowsThePlaceAndTheNodeShown)
{
    EXPECT_THAT(markers(), ElementsAre("306 66", "306 66"));
    mel("createNode vantorSunSky -name other; setAttr other.Longitude 0; setAttr other.Latitude 0");
    show("other");
    EXPECT_THAT(markers(), Each("299 150"));
    // The same page now belongs to the other node, so the click must change that one and leave the
    // sky's longitude as it was.
    click({100, 200});
    EXPECT_NEAR(melNumber("getAttr sky.Longitude"), 4.4667, 1e-4);
    EXPECT_NEAR(melNumber("getAttr other.Longitude"), -120.5, 0.01);

    mel("refreshEditorTemplates");
    show("sky");
    EXPECT_THAT(markers(), ElementsAre("306 66", "306 66")) << "on maps made anew under the same paths";
}

TEST_F(SunMap, EveryMapIsRepaintedAtOnceAfterAClickAndOnIdleAfterAnEdit)
{
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }

        int paints = 0;
    } counter;
    // The filter sits on the second map while click() uses the first, so the counts show that a
    // map repaints even when another one was clicked.
    m_maps[1]->findChild<QWidget*>()->installEventFilter(&counter);

    mel("setAttr sky.Latitude 10");
    EXPECT_EQ(counter.paints, 0);
    pumpIdle();
    EXPECT_EQ(counter.paints, 1);
    // No pumpIdle() follows, so this paint must happen within the click itself.
    click({100, 200});
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(SunMap, AMapOutlivesItsNodeAndThePlugin)
{
    // A map built by hand in a plain window, at 600 by 300 pixels, so that it doesn't vanish with
    // the Attribute Editor page when the scene is replaced.
    mel("window; columnLayout; symbolButton -width 600 -height 300 map; vantor -sll 1 sky map; showWindow");
    pumpIdle();
    m_maps = {MQtUtil::findControl("map")};
    EXPECT_THAT(markers(), ElementsAre("306 66"));
    mel("file -new -force; vantor -sll 2 none none");
    EXPECT_THAT(markers(), ElementsAre("none"));

    unloadPlugin();
    // The button belongs to Maya and stays, but what the plugin put inside it must be gone after
    // unloading.
    EXPECT_TRUE(m_maps[0]->children().empty());
    EXPECT_THAT(markers(), ElementsAre("none"));
}

} // namespace
