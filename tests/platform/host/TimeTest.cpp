#include "platform/host/SceneFixture.h"
#include "support/HeldTimes.h"

#include <charconv>
#include <cmath>
#include <tuple>

namespace {

using namespace testing;

using HostTime = SceneFixture;

TEST_F(HostTime, FramesAndSecondsConvertExactly)
{
    for (const MTime::Unit unit : {MTime::kFilm, MTime::kPALFrame, MTime::kNTSCFrame, MTime::k29_97FPS})
        for (const double frame : {-7.0, 1.0, 1.25, 100003.0})
            EXPECT_EQ(MTime(MTime(frame, unit).as(MTime::kSeconds), MTime::kSeconds).as(unit), frame);
    EXPECT_EQ(melNumber("currentTime 48; currentUnit -t pal; currentTime -q"), 50);
    EXPECT_EQ(melString("file -f -new; currentUnit -q -t"), "film");
    EXPECT_EQ(melNumber("currentTime -q"), 1);
}

TEST_F(HostTime, CurvesFollowTheirTangentsAndInfinity)
{
    const struct {
        const char* tangents;
        int infinity;
        double frame, value;
    } cases[] = {
        {"-itt linear -ott linear", 0, 2.5, 2},
        {"-itt flat -ott flat", 0, 2.5, 1.25},
        {"-ott step", 0, 9.9, 0},
        {"-itt linear -ott linear", 0, 15, 8},
        {"-itt linear -ott linear", 1, 15, 12},
        {"-itt linear -ott linear", 3, 12.5, 2},
        {"-itt linear -ott linear", 4, 12.5, 10},
        {"-itt linear -ott linear", 5, 12.5, 6},
    };
    for (const auto& [tangents, infinity, frame, value] : cases) {
        const std::string key = std::string("setKeyframe t.rx ") + tangents;
        mel("file -f -new; createNode transform -n t;" + key + " -t 0 -v 0;" + key + " -t 10 -v 8;" +
            "setAttr t_rotateX.postInfinity " + std::to_string(infinity) + "; currentTime " + std::to_string(frame));
        saveAndReopen();
        EXPECT_NEAR(melNumber("getAttr t.rx"), value, 1e-6) << tangents << ' ' << infinity;
    }
}

TEST_F(HostTime, AValueSetOverACurveHoldsUntilTheTimeChanges)
{
    mel("createNode transform -n t; setKeyframe t.tx; currentTime 10; setAttr t.tx 5");
    EXPECT_THAT(worldPosition("t"), near({5, 0, 0}));
    EXPECT_EQ(melNumber("setKeyframe t.tx; currentTime 1; getAttr t.tx"), 0);
    EXPECT_EQ(melNumber("setAttr t.tx 7; currentTime 10; getAttr t.tx"), 5);
}

TEST_F(HostTime, ATimeWarpIsKeyedOnItsCurveInFrames)
{
    mel("createNode animCurveTT -n warp; connectAttr warp.output time1.timewarpIn_Raw; setAttr time1.enableTimewarp 1;"
        "setKeyframe -t 1 -v 1 -itt linear -ott linear warp; setKeyframe -t 11 -v 31 -itt linear -ott linear warp");
    EXPECT_EQ(melNumbers("keyframe -q -vc warp"), (Numbers{1, 31}));
    EXPECT_NEAR(melNumber("getAttr -t 6 time1.timewarpIn_Raw"), 16, 1e-9);
    EXPECT_EQ(melInt("setKeyframe -t 21 warp"), 1) << "A key without a value keeps the curve where it is";
    EXPECT_EQ(melNumbers("keyframe -q -vc warp"), (Numbers{1, 31, 31}));

    EXPECT_EQ(melNumber("createNode transform -n t; addAttr -ln delay -at time t; setKeyframe -t 1 -v 12 t.delay;"
                        "getAttr t.delay"),
              12);
    EXPECT_THAT(melError("createNode animCurveUU -n ramp; setKeyframe -t 1 -v 2 ramp"),
                HasSubstr("not driven by time"));
}

// The curve of a driven key follows another attribute, not time, so a key at a time has no place on it.
TEST_F(HostTime, AnAttributeThatACurveOfAnotherInputDrivesIsNotKeyed)
{
    mel("createNode animCurveUL -n byHeight; createNode transform -n t; connectAttr byHeight.output t.tx");
    EXPECT_THAT(melError("setKeyframe -t 1 -v 2 t.tx"), HasSubstr("cannot be keyed"));
    EXPECT_EQ(melInt("keyframe -q -keyframeCount t.tx"), 0);
    EXPECT_EQ(melStrings("listConnections -s 1 -d 0 t.tx"), Strings{"byHeight"});
}

TEST_F(HostTime, ExpressionsFollowTheFrameAndOtherAttributes)
{
    mel(R"(createNode transform -n t; expression -s "t.tx=frame"; expression -o t -s "rz = t.ty * 2 + time";
           setAttr t.ty 3; currentTime 12.5)");
    saveAndReopen();
    EXPECT_EQ(melNumber("getAttr t.tx"), 12.5);
    EXPECT_NEAR(melNumber("getAttr -t 48 t.rz"), 8, 1e-9);
    EXPECT_THAT(melError("expression -s \"t.nothing = 1\""), HasSubstr("t.nothing"));
}

// A time is held in whole ticks, 2^61 of them at most. One set beyond is refused, with the limit in the unit at hand,
// where it would otherwise be clamped into another time; and so is one that is not a number, which would be taken as 0.
TEST_F(HostTime, ATimeThatCannotBeHeldIsRefused)
{
    const auto written = [](double number) {
        char text[32];
        return std::string(text, std::to_chars(text, std::end(text), number).ptr);
    };
    for (const auto& [unit, inside, outside, limit, past, named] : kHeldTimeEdges) {
        SCOPED_TRACE(unit);
        mel("file -f -new; currentUnit -t " + unit + "; createNode transform -n t; addAttr -ln delay -at time t");
        MPlug delay = plug("t.delay");
        for (const std::string sign : {"", "-"}) {
            // The limit itself is held, to a tick that is finer than a double there, and the next double past it
            // is not.
            const std::string limitText = sign + limit.substr(0, limit.find(' '));
            const double most = std::stod(limitText);
            EXPECT_DOUBLE_EQ(melNumber("setAttr t.delay " + limitText + "; getAttr t.delay"), most);
            EXPECT_TRUE(delay.setDouble(most));
            const std::string next = written(std::nextafter(most, 2 * most));
            const double held = std::stod(sign + inside);
            EXPECT_NEAR(melNumber("setAttr t.delay " + sign + inside + "; getAttr t.delay"), held, 0.1);
            for (const std::string& beyond : {sign + outside, sign + "1e15", sign + "1e300", next, sign + past}) {
                EXPECT_THAT(melError("setAttr t.delay " + beyond),
                            HasSubstr("it is beyond the times that can be held, \u00B1" + limit + "."))
                    << beyond;
                EXPECT_FALSE(delay.setDouble(std::stod(beyond))) << beyond;
                EXPECT_NEAR(melNumber("getAttr t.delay"), held, 0.1) << beyond;
            }
            // MEL makes a NaN of either sign, the square root of -1 being the processor's negative one, and writes it
            // with its sign; so does the refusal.
            const std::string notANumber = sign.empty() ? "(abs(sqrt(-1)))" : "(sqrt(-1))";
            EXPECT_EQ(melString("string $written = " + notANumber + "; $written"), sign + "nan");
            EXPECT_THAT(melError("setAttr t.delay " + notANumber),
                        HasSubstr("Cannot set the attribute 't.delay' to " + sign + "nan: it is not a number."));
            EXPECT_FALSE(delay.setDouble(std::stod(sign + "nan"))) << sign << "nan";
            EXPECT_NEAR(melNumber("getAttr t.delay"), held, 0.1) << notANumber;
            EXPECT_TRUE(delay.setDouble(-held));
            EXPECT_NEAR(delay.asMTime().value(), -held, 0.1);
        }
    }
    EXPECT_THAT(melError("currentUnit -t film; setAttr t.delay 1e12"),
                HasSubstr("Cannot set the attribute 't.delay' to 1000000000000: it is beyond"));
}

// A command that takes a time refuses one beyond what can be held, infinity among them, or one that is not a number, as
// setAttr does, and leaves all as it was.
TEST_F(HostTime, CommandsRefuseATimeThatCannotBeHeld)
{
    // Each command with # for the time, and what shows the time that it took: its own value where `shown` is empty.
    // The start and end of the animation follow those of the playback range, and show the time typed only with them.
    // A default or a limit of addAttr shows in no query before it is set: what shows that it was refused is the
    // attribute, or the flag or limit given with it, left as it was.
    const struct {
        std::string command, shown, refusal;
        bool showsTyped = true;
    } commands[] = {
        {"currentTime #", "currentTime -q", "Cannot set the current time to "},
        {"currentTime -e #", "currentTime -q", "Cannot set the current time to "},
        {"playbackOptions -min #", "playbackOptions -q -min", "Cannot set the playback option 'minTime' to "},
        {"playbackOptions -max #", "playbackOptions -q -max", "Cannot set the playback option 'maxTime' to "},
        {"playbackOptions -ast #", "playbackOptions -q -ast", "Cannot set the playback option 'animationStartTime' to ",
         false},
        {"playbackOptions -aet #", "playbackOptions -q -aet", "Cannot set the playback option 'animationEndTime' to ",
         false},
        {"playbackOptions -by #", "playbackOptions -q -by", "Cannot set the playback option 'by' to "},
        {"setKeyframe -t 0 -t # -v 2 t.ty", "keyframe -q t.ty", "Cannot set a key at "},
        {"setKeyframe -t 1 -v # t.delay", "keyframe -q -vc t.delay", "Cannot set a key of 't.delay' to "},
        {"setKeyframe -t 0 -v 1 t.delay; setKeyframe -t 1 -v # t_delay", "", "Cannot set a key of 't_delay' to ",
         false},
        {"getAttr -t # t.tx", "", "Cannot get the attribute 't.translateX' at "},
        {"addAttr -ln later -at time -dv # t", "attributeQuery -n t -ex later",
         "Cannot set the default of the attribute 'later' to ", false},
        {"addAttr -e -k 1 -dv # t.delay", "getAttr -k t.delay", "Cannot set the default of the attribute 'delay' to ",
         false},
        {"addAttr -ln later -at time -min # t", "attributeQuery -n t -ex later",
         "Cannot set the minimum of the attribute 'later' to ", false},
        {"addAttr -ln later -at time -smx # t", "attributeQuery -n t -ex later",
         "Cannot set the soft maximum of the attribute 'later' to ", false},
        {"addAttr -e -k 1 -max # t.delay", "getAttr -k t.delay", "Cannot set the maximum of the attribute 'delay' to ",
         false},
        {"addAttr -e -min 0 -smn # t.delay", "attributeQuery -n t -mne delay",
         "Cannot set the soft minimum of the attribute 'delay' to ", false},
    };
    const auto with = [](std::string command, const std::string& time) {
        return command.replace(command.find('#'), 1, time);
    };
    for (const auto& [unit, inside, outside, limit, past, named] : kHeldTimeEdges) {
        for (const auto& [command, shown, refusal, showsTyped] : commands) {
            for (const std::string sign : {"", "-"}) {
                SCOPED_TRACE(unit + ": " + with(command, sign + inside));
                const std::string scene = "file -f -new; currentUnit -t " + unit +
                                          "; createNode transform -n t; addAttr -ln delay -at time t;"
                                          "expression -s \"t.tx = frame\";";
                mel(scene);
                const Numbers before = shown.empty() ? Numbers() : melNumbers(shown);
                const std::string beyondHeld = ": it is beyond the times that can be held, \u00B1" + limit + ".";
                for (const auto& [refused, written, reason] :
                     {std::tuple{sign + outside, sign + outside, beyondHeld},
                      {sign + "1e15", sign + "1000000000000000", beyondHeld},
                      {"(" + sign + "1/0.)", sign + "inf", beyondHeld},
                      {sign.empty() ? "(abs(sqrt(-1)))" : "(sqrt(-1))", sign + "nan", ": it is not a number."}}) {
                    EXPECT_THAT(melError(with(command, refused)), HasSubstr(refusal + written + reason)) << refused;
                    if (!shown.empty()) {
                        EXPECT_EQ(melNumbers(shown), before) << refused;
                    }
                }
                const Numbers taken = melNumbers(with(command, sign + inside) + ";" + shown);
                if (showsTyped) {
                    EXPECT_THAT(taken, Contains(DoubleNear(std::stod(sign + inside), 0.5)));
                }
            }
        }
    }
}

} // namespace
