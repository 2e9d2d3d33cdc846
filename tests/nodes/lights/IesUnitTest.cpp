/*
 * Checks how IES text becomes a Photometry and then a drawing, along the path that the data takes.
 * Text goes to a temporary file and through readPhotometry; buildGraphicsData turns the result
 * into strips and lines measured in shares of the greatest candela, and IESview scales and draws
 * these with an arrow and a text. The tests run from accepted headers, through refused input and
 * its exact messages, to the shape of the solid and what a view shows. Reported errors pile up
 * outside the reader, so a test that provokes one takes it before the next check.
 */
#include "IesFiles.h"
#include "nodes/lights/IESview.h"
#include "nodes/lights/Photometry.h"
#include "support/HostFixture.h"

#include <control/Drawing.h>
#include <gmock/gmock.h>
#include <maya/MUIDrawManager.h>

#include <cmath>
#include <numbers>

using namespace IESvis;
using host::control::DrawnShape;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class Ies : public HostFixture {
protected:
    // The same name can serve for each text, because readPhotometry reads the file anew. IESview
    // remembers what it found at a path, so tests that load through a view give each file a name
    // of its own.
    std::optional<Photometry> read(const std::string& text) { return readPhotometry(writeFile("lamp.ies", text)); }
    // For sound files: value() throws if the reader refused the text, which ends the test there.
    GraphicData solid(const IesFile& file) { return buildGraphicsData(read(file.text()).value()); }

    // With a radius of 1 and a length of 9, a solid that fills the room ends at 1 + 9 = 10 from
    // the centre. The tests below count on that 10.
    static host::control::Drawing drawn(const IESview& view, bool wireframe = false)
    {
        MHWRender::MUIDrawManager manager;
        return host::control::recordDrawing(
            [&] { view.draw(manager, {.length = 9, .radius = 1, .wireframe = wireframe, .showMaxCandela = true}); });
    }
};

TEST_F(Ies, ReadsEachFormOfHeader)
{
    // These headers vary the ID line, the line ends, the length of a line, the space after TILT=
    // and the layout of a tilt block. The numbers that follow are the same, so one set of
    // expectations holds for the three.
    for (const std::string& header : Strings{
             "IESNA91\nTILT=NONE\n",
             "IESNA:LM-63-1995\r\n[MORE] " + std::string(999, 'x') + "\r\n\r\nTILT= NONE\r\n",
             "IESNA:LM-63-2002\nTILT=INCLUDE\n1\n3\n0 45" + std::string(400, ' ') + "90\n1.0 .9 +.8\n",
         }) {
        // The file says type 3 but has vertical angles from 0 to 90, and is expected back as type
        // C. With angles from 0 to 45 or from -90 to 90, the same 3 is refused as type A in the
        // tests below.
        const auto file =
            read(IesFile{.header = header, .type = 3, .horizontal = {0, 90}, .candelas = {1, 2, 3, 9.5, 5, 6}}.text());
        ASSERT_TRUE(file) << header;
        EXPECT_EQ(file->m_eGonimetryType, Photometry::Type::C);
        EXPECT_THAT(file->m_afVAngles, ElementsAre(0, 45, 90));
        EXPECT_THAT(file->m_afHAngles, ElementsAre(0, 90));
        // Row 1, column 1 is value 1 x 3 + 1 = 4 of the list, which is 5. It and the maximum of
        // 9.5 come back as written: the 2.5 that IesFile puts before the counts does not scale
        // them.
        EXPECT_EQ(file->candela(1, 1), 5);
        EXPECT_EQ(file->m_fMaxCandela, 9.5);
    }
    // A whole file on few lines, with a plus sign, a bare trailing or leading point and an
    // exponent. After the 13 leading numbers come two vertical angles, 90 and 180, one horizontal
    // angle, 0, and the candelas .5 and 150.
    EXPECT_EQ(read("IESNA\nTILT=NONE\n+1 -1 1. 2 1 1 1 0 0 0 1 1 1 90 180 0 .5 1.5E+02").value().m_fMaxCandela, 150);
}

TEST_F(Ies, NamesTheFirstFault)
{
    // Each prefix is sound up to its end, so the fault named is the one in what a row adds or
    // leaves out.
    const std::string id = "IESNA91\n", tilt = id + "TILT=INCLUDE\n", head = id + "TILT=NONE\n";
    // The argument holds the number of vertical angles, the number of horizontal angles and the
    // type. What a row appends after the call therefore starts with the first vertical angle.
    const auto counts = [&](const std::string& numbers) { return head + "1 1 1 " + numbers + " 1 0 0 0 1 1 1 "; };
    // Angles in the messages count from 0: after "0 90" the third vertical angle is missing, which
    // is #2. The huge counts there multiply to about 4.6e18, so a reader that made room for them
    // up front might never get to this message. In the last row the candelas are 0 and -1, whose
    // maximum is 0, and that is reported before the negative value.
    const std::pair<std::string, std::string> cases[] = {
        {"", "can't read ID"},
        {"A file of 1986\r\nTILT=NONE\n", "file is not IESNA: \"A file of 1986\""},
        {id + "[TEST] TILT=NONE\n", "can't read TILT"},
        {id + "TILT=tilt.dat\n", "unknown TILT: \"tilt.dat\""},
        {tilt, "INCLUDE: can't read lamp to luminaire geometry"},
        {tilt + " \n", "INCLUDE: can't read lamp to luminaire geometry: \" \""},
        {tilt + "1\nthree\n", "INCLUDE: can't read num of tilt angles: \"three\""},
        {tilt + "1\n3\n", "INCLUDE: can't read angles"},
        {tilt + "1\n3\n0\nx 1\n", "INCLUDE: can't read multiplying factors: \"x 1\""},
        {head, "can't read number of lamps"},
        {head + "1 1000", "can't read META"},
        {head + "1 1 1 99999999999", "can't read number of v-angles"},
        {head + "1 1 1 2", "can't read number of h-angles"},
        {head + "1 1 1 2 1", "can't read photometric type"},
        {head + "1 1 1 2 1 1", "can't read units type"},
        {head + "2 1 1 2 1 1 1 0 0", "can't read META"},
        {head + "0 1 1 2 1 1 1 0 0 0", "more than 1 lamp is not supported"},
        {counts("-2 1 1"), "no vertical angles present"},
        {counts("2 0 1"), "no horizontal angles present"},
        {head + "1 1 1 2 1 1 1 0 0 0 1 1", "can't read ballast factor"},
        {counts("2147483647 2147483647 1") + "0 90", "can't read vertical angle #2"},
        {counts("2 1 3") + "0 45", "wrong vertical angles for type \"A\""},
        {counts("2 1 2") + "0 90", "wrong vertical angles for type \"B\""},
        {counts("2 2147483647 1") + "0 180 0", "can't read horizontal angle #1"},
        {counts("2 1 1") + "0 90 5", "first horizontal angle is not 0"},
        {counts("2 2 1") + "0 90 90 180", "first horizontal angle is not 0"},
        {counts("2 2 2") + "-90 90 90 270", "first horizontal angle is not 0"},
        {counts("2 2 1") + "0 90 0 90 1 1 nan 1", "can't read candela for H-angle #1, V-angle #0"},
        {counts("2 1 1") + "0 90 0 0 -1", "wrong max. candela"},
    };
    // ElementsAre wants exactly one error, so a fault must not set off a second message, and
    // nothing may be left over from the row before.
    for (const auto& [text, message] : cases) {
        EXPECT_FALSE(read(text));
        EXPECT_THAT(takeErrors(), ElementsAre("ERROR: IES vis: " + message));
    }
}

// Unlike the faults above, most of these files can be read number by number; it is the sense of
// the numbers that fails. Angles must rise strictly, so 45 after 45 is refused like 45 after 67.5.
TEST_F(Ies, RefusesAProfileThatMakesNoSenseAndSaysWhy)
{
    // A quadrant of a downlight, in which each row below changes one thing.
    const std::string sound = R"(IESNA:LM-63-2002
[TEST] 24-0342
[TESTLAB] in-house goniophotometer
[MANUFAC] Acme Light Works
[LUMCAT] DL-6-840
[LUMINAIRE] LED downlight, 6 inch, wide beam
[LAMP] 1 LED module, 1500 lm
TILT=NONE
1 -1 1.0 5 4 1 2 0.150 0.150 0.080
1.0 1.0 18.0
   0.0  22.5  45.0  67.5  90.0
   0.0  30.0  60.0  90.0
  1166.7  1020.4   610.2   120.5     0.0
  1166.7  1011.9   598.3   115.0     0.0
  1166.7  1001.9   590.0   110.0     0.0
  1166.7   990.0   580.1   101.3     0.0
)";
    // Without this, a row could pass because the unchanged file was refused too.
    ASSERT_TRUE(read(sound));
    // A wrong count shifts the meaning of what follows. With "5 5" the first candela, 1166.7, is
    // taken for a fifth horizontal angle. With "5 3" and angles 0, 45, 90, 180 the first three
    // form a valid quadrant, 180 becomes a candela, and of the 21 values left only 3 x 5 = 15 are
    // taken, so the surplus gives the file away.
    const struct {
        std::string fault;
        std::vector<std::pair<std::string, std::string>> changes;
        std::string message;
    } cases[] = {
        {"vertical angles out of order",
         {{"22.5  45.0  67.5", "22.5  67.5  45.0"}},
         "vertical angle #3 is not greater than #2"},
        {"a vertical angle twice",
         {{"45.0  67.5  90.0", "45.0  45.0  90.0"}},
         "vertical angle #3 is not greater than #2"},
        {"horizontal angles out of order",
         {{"0.0  30.0  60.0  90.0", "0.0  60.0  30.0  90.0"}},
         "horizontal angle #2 is not greater than #1"},
        {"a negative intensity", {{"101.3     0.0", "101.3    -0.4"}}, "negative candela for H-angle #3, V-angle #4"},
        {"more horizontal angles counted than given",
         {{"5 4 1 2", "5 5 1 2"}},
         "wrong horizontal angles for type \"C\""},
        {"fewer horizontal angles counted than given",
         {{"5 4 1 2", "5 3 1 2"}},
         "wrong horizontal angles for type \"C\""},
        {"fewer horizontal angles counted than given, ending where a layout may",
         {{"5 4 1 2", "5 3 1 2"}, {"0.0  30.0  60.0  90.0", "0.0  45.0  90.0 180.0"}},
         "more values than the counts of angles take"},
        {"horizontal angles ending at 45",
         {{"0.0  30.0  60.0  90.0", "0.0  15.0  30.0  45.0"}},
         "wrong horizontal angles for type \"C\""},
        {"horizontal angles ending at 135",
         {{"0.0  30.0  60.0  90.0", "0.0  60.0  90.0 135.0"}},
         "wrong horizontal angles for type \"C\""},
        {"horizontal angles beyond a turn",
         {{"0.0  30.0  60.0  90.0", "0.0 120.0 240.0 400.0"}},
         "wrong horizontal angles for type \"C\""},
        {"type A",
         {{"5 4 1 2", "5 4 3 2"}, {"0.0  22.5  45.0  67.5  90.0", "-90.0 -45.0 0.0 45.0 90.0"}},
         "wrong vertical angles for type \"A\""},
        {"a tilt file", {{"TILT=NONE", "TILT=DL-6-840.tilt"}}, "unknown TILT: \"DL-6-840.tilt\""},
    };
    for (const auto& [fault, changes, message] : cases) {
        std::string text = sound;
        for (const auto& [was, is] : changes) {
            // The changes match the spacing of the text above to the letter. If that text is laid
            // out anew, this stops the test instead of letting it read an unchanged file.
            ASSERT_NE(text.find(was), std::string::npos) << fault;
            text.replace(text.find(was), was.size(), is);
        }
        EXPECT_FALSE(read(text)) << fault;
        EXPECT_THAT(takeErrors(), ElementsAre("ERROR: IES vis: " + message)) << fault;
    }
}

TEST_F(Ies, DrawsEverySoundLayoutAsBefore)
{
    // Named because the last two rows must spell out the default vertical angles to reach the
    // members after them.
    const Numbers down{0, 22.5, 45, 67.5, 90};
    struct Case {
        std::string layout;
        int type;
        Numbers horizontal;
        /// The solid as it was drawn before the reader refused broken profiles.
        std::string drawn;
        Numbers vertical = {0, 22.5, 45, 67.5, 90};
        std::string tilt = "TILT=NONE", newline = "\n";
    };
    // The two reaches are depths as shares of the maximum: the deepest point, then the point
    // straight down. In the quadrant, row 2 has 600 cd at 0 degrees and 650 at 22.5, so they are
    // 650 cos 22.5 / 750 = 0.8007 and 600 / 750 = 0.8. The whole turn gives 700 / 950, not 800 /
    // 950, since the row at 360 is not drawn beside the one at 0.
    const Case cases[] = {
        {"the same all around", 1, {0}, "Max: 550.0, 4 strips, 360 segments, reach 0.7559 0.7273, sum -142.392"},
        {"a quadrant", 1, {0, 45, 90}, "Max: 750.0, 4 strips, 72 segments, reach 0.8007 0.8000, sum 3.157"},
        {"a half", 1, {0, 90, 180}, "Max: 750.0, 4 strips, 36 segments, reach 0.8007 0.8000, sum 12.674"},
        {"a whole turn",
         1,
         {0, 90, 180, 270, 360},
         "Max: 950.0, 4 strips, 36 segments, reach 0.7368 0.7368, sum 8.682"},
        {"two thirds of a turn", 1, {0, 120, 240}, "Max: 750.0, 4 strips, 27 segments, reach 0.8007 0.8000, sum 5.309"},
        {"a half across the axis",
         1,
         {90, 180, 270},
         "Max: 750.0, 4 strips, 36 segments, reach 0.8007 0.8000, sum -10.860"},
        {"an uplight", 1, {0}, "Max: 450.0, 2 strips, 225 segments, reach 0.0000 0.0000, sum 12.961", {90, 135, 180}},
        {"type B in a quadrant",
         2,
         {0, 45, 90},
         "Max: 750.0, 4 strips, 44 segments, reach 0.8000 0.0000, sum 117.020",
         {-90, -45, 0, 45, 90}},
        {"type B in a half",
         2,
         {0, 90, 180},
         "Max: 750.0, 4 strips, 27 segments, reach 0.0000 0.0000, sum -25.988",
         {-90, -45, 0, 45, 90}},
        {"with a tilt block",
         1,
         {0, 90},
         "Max: 650.0, 4 strips, 36 segments, reach 0.7817 0.7692, sum -8.539",
         down,
         "TILT=INCLUDE\n1\n7\n0 15 30 45 60 75 90\n1 .99 .97 .95 .92 .9 .87"},
        {"with CRLF line ends",
         1,
         {0, 45, 90},
         "Max: 750.0, 4 strips, 72 segments, reach 0.8007 0.8000, sum 3.157",
         down,
         "TILT=NONE",
         "\r\n"},
    };
    for (const Case& layout : cases) {
        Numbers candelas;
        for (std::size_t h = 0; h < layout.horizontal.size(); ++h) {
            // The values zigzag, so neighbours can't be swapped unnoticed: row 0 is 400, 450, 300,
            // 550, 200. The maximum is at v = 3 in the last row, as in 550 + 100 = 650 for the two
            // rows with a tilt block, whose factors leave it unscaled.
            for (std::size_t v = 0; v < layout.vertical.size(); ++v)
                candelas.push_back(400.0 + 100.0 * h + 50.0 * v * (v % 2 ? 1 : -1));
        }
        std::string text = "IESNA:LM-63-1995\n[TEST] " + layout.layout + "\n[MANUFAC] Acme Light Works\n" +
                           layout.tilt + "\n1 -1 1.0 " + std::to_string(layout.vertical.size()) + " " +
                           std::to_string(layout.horizontal.size()) + " " + std::to_string(layout.type) +
                           " 2 0.1 0.1 0.05\n1.0 1.0 25\n" + printedNumbers(layout.vertical) +
                           printedNumbers(layout.horizontal);
        // One row of candelas for each horizontal angle, each starting on a new line as in a
        // printed file.
        for (auto row = candelas.begin(); row != candelas.end(); row += layout.vertical.size())
            text += printedNumbers(Numbers(row, row + layout.vertical.size()));
        // The step of 2 passes both characters of the new line end. A step of 1 would find the
        // same line feed again and never finish. For plain line feeds the condition ends the loop
        // at once.
        for (std::size_t at = 0; layout.newline != "\n" && (at = text.find('\n', at)) != std::string::npos; at += 2)
            text.replace(at, 1, layout.newline);

        const auto file = read(text);
        ASSERT_TRUE(file) << layout.layout << ": " << testing::PrintToString(takeErrors());
        const GraphicData data = buildGraphicsData(*file);
        // Any change to a point or a normal moves this sum.
        double sum = 0;
        for (const GraphicData::Strip& strip : data.m_aStrips) {
            // The product of two MVectors is the dot product. The weights differ by axis, so a
            // point that swaps two coordinates counts differently: (1, 0, 0) adds 1.7 but (0, 0,
            // 1) adds 3.1.
            for (unsigned i = 0; i < strip.points.length(); ++i)
                sum += MVector(strip.points[i]) * MVector(1.7, 2.3, 3.1) + strip.normals[i] * MVector(1, 2, 3);
        }
        for (const MPoint& point : data.m_aLines)
            sum += MVector(point) * MVector(1.1, -1.3, 0.7);
        char drawn[200];
        // The decimals set the tolerance: a change too small to alter the rounded figures passes.
        std::snprintf(drawn, sizeof drawn, "%s, %zu strips, %u segments, reach %.4f %.4f, sum %.3f",
                      data.m_szText.c_str(), data.m_aStrips.size(), data.m_aLines.length() / 2, data.m_fReach,
                      data.m_fNadirReach, sum);
        EXPECT_EQ(drawn, layout.drawn) << layout.layout;
    }
}

// No outcome is fixed for a damaged file, only that it is either read without an error or refused
// with exactly one, and that what was read can be drawn.
TEST_F(Ies, SurvivesAnyCutAndAnyWrongCharacter)
{
    const std::string text = IesFile{.horizontal = {0, 90}, .candelas = {1, 2, 3, 4, 5, 6}}.text();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At i = 0 the cut leaves an empty file. "e9" can turn digits into a huge number, and " -"
        // splits one in two: 45.0 becomes "4 -.0". The zero byte needs the overload with a count,
        // because "\0" as a C string would be empty.
        for (const std::string& damaged :
             {text.substr(0, i), std::string(text).replace(i, 1, "e9"), std::string(text).replace(i, 1, 1, '\0'),
              std::string(text).replace(i, 1, " -")}) {
            const auto file = read(damaged);
            EXPECT_EQ(takeErrors().size(), file ? 0u : 1u) << damaged;
            EXPECT_TRUE(!file || buildGraphicsData(*file).m_bValid);
        }
    }
}

TEST_F(Ies, CompletesTheSolidByItsSymmetry)
{
    struct Case {
        int type;
        std::vector<double> horizontal;
        std::vector<std::pair<double, int>> planes; // the horizontal angle of each, and the row that it shows
    };
    // A quadrant is mirrored twice, so 30 also shows at 150, 210 and 330. A half from 90 to 270 is
    // mirrored at that axis, which takes 225 to 540 - 225 = 315. At 360 the turn is closed by the
    // plane at 0, so row 2 of {0, 120, 360} shows nowhere. The last row has no planes and must
    // give no strips.
    const Case cases[] = {
        {1, {0, 30, 90}, {{0, 0}, {30, 1}, {90, 2}, {150, 1}, {180, 0}, {210, 1}, {270, 2}, {330, 1}}},
        {1, {0, 60, 180}, {{0, 0}, {60, 1}, {180, 2}, {300, 1}}},
        {1, {0, 120, 360}, {{0, 0}, {120, 1}}},
        {1, {0, 120, 240}, {{0, 0}, {120, 1}, {240, 2}}},
        {1, {90, 180, 270}, {{90, 0}, {180, 1}, {270, 2}, {360, 1}}},
        {1, {90, 135, 225, 270}, {{90, 0}, {135, 1}, {225, 2}, {270, 3}, {315, 2}, {405, 1}}},
        {2, {0, 45, 90}, {{-90, 2}, {-45, 1}, {0, 0}, {45, 1}, {90, 2}}},
        {2, {0, 45, 180}, {{0, 0}, {45, 1}, {180, 2}}},
        {2, {0, 45, 360}, {}},
    };
    for (const auto& [type, horizontal, planes] : cases) {
        SCOPED_TRACE(testing::PrintToString(horizontal));
        // Row r has the intensity (r + 1) / rows. Type C's last vertical angle is level, and one of type B's last two.
        std::vector<double> candelas;
        // A row has one value for its three vertical angles, so the plane alone decides how far a
        // point lies from the centre.
        for (std::size_t row = 1; row <= horizontal.size(); ++row)
            candelas.insert(candelas.end(), 3, static_cast<double>(row));
        const GraphicData data = solid({.type = type,
                                        .vertical = {type == 1 ? 0.0 : -90.0, type == 1 ? 45.0 : 0.0, 90},
                                        .horizontal = horizontal,
                                        .candelas = candelas});
        ASSERT_EQ(data.m_aStrips.size(), planes.empty() ? 0u : 2u);
        for (unsigned p = 0; p < planes.size(); ++p) {
            const MPointArray& ring = data.m_aStrips[1].points;
            // A strip has two points for each plane, one on either edge, and two more that close
            // the ring.
            ASSERT_EQ(ring.length(), 2 * planes.size() + 2);
            const double angle = planes[p].first * std::numbers::pi / 180,
                         reach = (planes[p].second + 1.0) / horizontal.size();
            const MPoint expected(reach * std::sin(type == 1 ? -angle : angle), 0, reach * std::cos(angle));
            // Strip 1 of type C runs from 45 to 90 degrees, so its level edge is the second of
            // each pair. For type B the level angle is 0, and it is the first of the pair except
            // in the layout that ends at 90.
            const bool isSecond = type == 1 || horizontal.back() == 90;
            EXPECT_TRUE(ring[2 * p + isSecond].isEquivalent(expected, 1e-5)) << "plane " << p;
        }
    }
}

// With equal candelas each point lies at 7 / 7 = 1 from the centre, so a point is also its own
// outward normal and their product must be close to 1.
TEST_F(Ies, AnEvenLightIsASphereWithOutwardNormals)
{
    IesFile file{.vertical = {}, .candelas = {}};
    for (int angle = 0; angle <= 180; angle += 10) {
        file.vertical.push_back(angle);
        file.candelas.push_back(7);
    }
    const GraphicData data = solid(file);
    ASSERT_EQ(data.m_aStrips.size(), 18u);
    // The 19 angles make 18 strips; number 8 lies between 80 and 90 degrees, so its second edge is
    // level. Its 92 points are 45 planes 8 degrees apart, and the closing pair.
    const GraphicData::Strip& equator = data.m_aStrips[8];
    ASSERT_EQ(equator.points.length(), 92u);
    EXPECT_TRUE(equator.points[3].isEquivalent({0.990268, 0, 0.139173}, 1e-5)); // 8 degrees from +X toward +Z
    for (unsigned i = 0; i < 92; ++i)
        EXPECT_GT(equator.normals[i] * (equator.points[i] - MPoint::origin), 0.99);
}

TEST_F(Ies, DrawsTheArrowOnlyWhereTheSolidLeavesRoom)
{
    IESview view;
    ASSERT_TRUE(view.loadFile(writeFile("down.ies", IesFile().text())));
    // Straight down is the brightest direction here, so the solid takes up the whole length and
    // leaves no room for an arrow.
    EXPECT_NEAR(drawn(view).all(DrawnShape::Triangles).bounds().min().y, -10, 1e-5);
    EXPECT_THAT(drawn(view).callsOf("cone"), testing::IsEmpty());
    EXPECT_EQ(drawn(view).all(DrawnShape::Text).text, "Max: 12.3");

    view.loadFile(writeFile("batwing.ies", kBatwing.text()));
    // The deepest point is 400 cos 60 = 200 against 100 straight down. The former is drawn at -10,
    // so the surface below the light is at -5; the arrow starts there, ends at -10, and has the
    // text one radius below.
    EXPECT_NEAR(drawn(view).all(DrawnShape::Lines).points.at(0).y, -5, 1e-5);
    EXPECT_NEAR(drawn(view).all(DrawnShape::Cone).points.at(1).y, -10, 1e-5);
    EXPECT_NEAR(drawn(view).all(DrawnShape::Text).points.at(0).y, -11, 1e-5);

    view.loadFile(writeFile("up.ies", IesFile{.vertical = {90, 135, 180}, .candelas = {0, 1, 2}}.text()));
    // Nothing reaches below the light, so the solid is scaled by its height and the text stays at
    // the level of the light.
    EXPECT_NEAR(drawn(view).all(DrawnShape::Triangles).bounds().max().y, 10, 1e-5);
    EXPECT_EQ(drawn(view).all(DrawnShape::Text).points.at(0).y, 0);

    view.loadFile(writeFile(
        "odd.ies",
        IesFile{.type = 2, .vertical = {-90, 0, 90}, .horizontal = {0, 45}, .candelas = {1, 1, 1, 1, 1, 1}}.text()));
    // Type B ending at 45 degrees matches no layout that can be completed, so there is no solid to
    // draw.
    EXPECT_EQ(drawn(view, true).shapes.size(), 0u);
    EXPECT_EQ(drawn(view).shapes.size(), 1u);
}

TEST_F(Ies, ReadsAndReportsAPathOnce)
{
    // Four folder names of 250 characters make a path of more than 1000, and the message must
    // still end with the whole of it.
    const std::string folder(250, 'd'), name = folder + "/" + folder + "/" + folder + "/" + folder + "/late.ies";
    IESview first, second;
    EXPECT_FALSE(first.loadFile(tempPath(name)));
    EXPECT_THAT(takeErrors(), ElementsAre(EndsWith("can't open file: \"" + tempPath(name) + '"')));

    // The file exists by now, but the failure is remembered for the path and shared between views,
    // so the second view fails as well.
    EXPECT_FALSE(second.loadFile(writeFile(name, IesFile().text())));
    EXPECT_EQ(drawn(second).all(DrawnShape::Text).text, "Visualisation error");
    EXPECT_FALSE(second.loadFile(""));
    EXPECT_EQ(drawn(second, true).all(DrawnShape::Text).text, "No IES file");
    EXPECT_NEAR(drawn(second).all(DrawnShape::Cone).points.at(1).y, -1, 1e-5);
}

} // namespace
