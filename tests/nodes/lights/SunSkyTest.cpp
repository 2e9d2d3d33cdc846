/*
 * The sky node's sun is checked against positions worked out by hand. sunAt writes a place and a
 * time to the node and reads back SunDir, while towards turns an elevation and an azimuth into the
 * vector to compare it with. The remaining tests cover the engine nodes behind outEnv, a direction
 * typed in by the user, and clashing node names.
 */
#include "support/PluginFixture.h"

#include <vantor/ApiNode.h>

#include <cmath>
#include <numbers>

using namespace Vantor;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

class SunSky : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("createNode vantorSunSky -n sky");
    }

    // Cases fill this by position, so the order of the fields matters. South and west are negative
    // degrees, and the offset is in hours from GMT.
    struct Moment {
        double latitude, longitude;
        int month, day;
        double hour;
        int offset;
    };

    // All six values are written on each call, so nothing lingers from the case before.
    static Numbers sunAt(const Moment& at)
    {
        std::ostringstream script;
        script << "setAttr sky.lt " << at.latitude << "; setAttr sky.ln " << at.longitude << "; setAttr sky.mnt "
               << at.month << "; setAttr sky.day " << at.day << "; setAttr sky.hr " << at.hour << "; setAttr sky.gmt "
               << at.offset << "; getAttr sky.SunDir";
        return melNumbers(script.str());
    }

    // North is -Z, east is +X and up is +Y, with the azimuth running clockwise from north:
    // elevation 0 and azimuth 270 give (-1, 0, 0), due west.
    static Numbers towards(double elevation, double azimuth)
    {
        const double e = elevation * std::numbers::pi / 180, a = azimuth * std::numbers::pi / 180;
        return {std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a)};
    }
};

// The solstices have the declination 23.44 and the equinox 0, and noon is corrected by the equation of time.
TEST_F(SunSky, AimsTheSunAsAnAlmanacDoes)
{
    // At noon the elevation is 90 degrees less the distance between latitude and declination: for
    // Greenwich in June 90 - 51.48 + 23.44 = 61.96. The hours are clock times, so they also carry
    // the longitude's distance from the zone's meridian, as in Quito, where the sun sets at 18.36.
    const struct {
        const char* what;
        Moment at;
        double elevation, azimuth;
    } cases[] = {
        {"Greenwich, midsummer noon", {51.48, 0, 6, 21, 12.03, 0}, 61.96, 180},
        {"Greenwich, midwinter midnight", {51.48, 0, 12, 21, 23.97, 0}, -61.96, 0},
        {"Sydney, December noon", {-33.87, 151.21, 12, 22, 11.89, 10}, 79.57, 0},
        {"Quito, equinox sunset", {-0.18, -78.47, 3, 20, 18.36, -5}, 0, 270},
        {"Nairobi, equinox, three hours before noon", {-1.29, 36.82, 9, 23, 9.42, 3}, 45, 88.7},
    };
    for (const auto& [what, at, elevation, azimuth] : cases)
        EXPECT_THAT(sunAt(at), Pointwise(DoubleNear(0.005), towards(elevation, azimuth))) << what;
}

TEST_F(SunSky, KeepsAUnitDirectionAtNoonTheZenithAndThePoles)
{
    // Straight overhead and at the poles the azimuth is undefined, and a division by zero there
    // would give NaN, which fails this comparison too. Latitude 23.436 puts the June sun almost at
    // the zenith, and the fine steps in the hour cross noon closely.
    for (const double latitude : {-90.0, 0.0, 23.436, 50.0, 90.0}) {
        for (double hour = 12.02; hour < 12.04; hour += 0.001) {
            const Numbers sun = sunAt({latitude, 0, 6, 21, hour, 0});
            ASSERT_NEAR(std::hypot(sun[0], sun[1], sun[2]), 1, 1e-6) << latitude << " at " << hour;
        }
    }
}

TEST_F(SunSky, SwitchesBetweenADirectionAndADaylightSystem)
{
    mel("setAttr sky.Type 1; setAttr sky.DaylightType 1");
    EXPECT_EQ(computed("sky.outEnv").inputNode(Pin::SunDirection)->type(), Type::DaylightSystem);
    mel("setAttr sky.DaylightType 0; setAttr sky.SunDir 0 0 5; setAttr sky.Type 2");
    EXPECT_EQ(computed("sky.outEnv").type(), Type::PlanetaryEnvironment);
    // The dgeval between the two edits makes the daylight system really get connected; Maya
    // evaluates lazily and would otherwise see just the final value.
    mel("setAttr sky.DaylightType 1; dgeval sky.outEnv; setAttr sky.DaylightType 0");
    // The direction set as 0 0 5 reaches the engine with length 1.
    EXPECT_EQ(computed("sky.outEnv").getPinFloat3(Pin::SunDirection).z, 1);
}

TEST_F(SunSky, ASunAimedByHandSurvivesReopening)
{
    const std::string file = "\"" + tempPath("sun.ma") + "\";";
    // The hour is set first and the direction last. Reading the file back sets attributes again,
    // and that must not compute a sun from the hour over the one stored.
    mel("setAttr sky.Hour 10; setAttr sky.SunDir 1 2 3; file -rename " + file + "file -save -type mayaAscii;" +
        "file -force -open " + file);
    EXPECT_THAT(melNumbers("getAttr sky.SunDir"), ElementsAre(1, 2, 3));
}

TEST_F(SunSky, RenamesItselfWhenItSharesAName)
{
    // Two nodes now share the name sky, so the full path is needed to evaluate the second one, and
    // this evaluation is what has to trigger the renaming.
    mel("createNode transform -n other; createNode vantorSunSky -n sky -p other; dgeval \"other|sky.outEnv\"");
    EXPECT_THAT(melStrings("listRelatives other"), ElementsAre("sky_1"));
}

} // namespace
