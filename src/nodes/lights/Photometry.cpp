#include "nodes/lights/Photometry.h"

#include "core/Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace IESvis {
namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";
constexpr std::size_t kLongestText = 254;

std::string quoted(std::string_view text)
{
    return '"' + std::string(text.substr(0, text.find_last_not_of("\r\n") + 1)) + '"';
}

std::string firstWord(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return std::string(text.substr(0, text.find_first_of(kSpace)));
}

/// Takes a number off the front of `word`. Unlike scanf, this knows nothing of the locale.
template <class Number>
bool takeNumber(std::string& word, Number& number)
{
    const char* start = word.data() + (word.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(start, word.data() + word.size(), number);
    word.erase(0, static_cast<std::size_t>(end - word.data()));
    return error == std::errc();
}

bool takeNumber(std::string& word, float& number)
{
    double wide = 0;
    if (!takeNumber(word, wide) || !(std::abs(wide) <= std::numeric_limits<float>::max()))
        return false;
    number = static_cast<float>(wide);
    return true;
}

template <class Number>
bool startsWithNumber(std::string word)
{
    Number number{};
    return takeNumber(word, number);
}

/// The header comes line by line, and the numbers after it however they are spread over lines. The arrays grow only as
/// values are read, since the counts may be anything.
class Parser {
public:
    explicit Parser(std::FILE* file) : m_pFile(file) {}

    bool parse() { return readId() && readTilt() && readCounts() && readAngles() && readCandelas(); }

    Photometry m_Result;

private:
    static bool fail(const std::string& message) { return reportError(("ERROR: IES vis: " + message).c_str()); }

    /// Reads a whole line, and keeps its beginning.
    bool readLine(std::string& line)
    {
        line.clear();
        for (int c = 0; c != '\n' && (c = std::getc(m_pFile)) != EOF;) {
            if (line.size() < kLongestText)
                line += static_cast<char>(c);
        }
        return !line.empty();
    }

    void readWord()
    {
        for (int c = 0; m_sWord.size() < kLongestText && (c = std::getc(m_pFile)) != EOF;) {
            if (kSpace.find(static_cast<char>(c)) == std::string_view::npos)
                m_sWord += static_cast<char>(c);
            else if (!m_sWord.empty())
                return;
        }
    }

    template <class Number>
    bool read(Number& number)
    {
        if (m_sWord.empty())
            readWord();
        return takeNumber(m_sWord, number);
    }

    bool skipNumbers(int count)
    {
        for (float unused = 0; count > 0 && read(unused);)
            --count;
        return count == 0;
    }

    bool readId()
    {
        char line[127];
        if (!std::fgets(line, sizeof line, m_pFile))
            return fail("can't read ID");
        return std::string_view(line).starts_with("IESNA") || fail("file is not IESNA: " + quoted(line));
    }

    bool readTilt()
    {
        constexpr std::string_view keyword = "TILT=";
        std::string tilt;
        for (std::string line; tilt.empty();) {
            if (!readLine(line))
                return fail("can't read TILT");
            if (line.starts_with(keyword))
                tilt = firstWord(line.substr(keyword.size()));
        }
        if (tilt.starts_with("INCLUDE"))
            return skipTiltBlock();
        return tilt.starts_with("NONE") || fail("unknown TILT: " + quoted(tilt));
    }

    bool skipTiltBlock()
    {
        const std::pair<std::string, bool (*)(std::string)> items[] = {
            {"lamp to luminaire geometry", [](std::string word) { return !word.empty(); }},
            {"num of tilt angles", startsWithNumber<int>},
            {"angles", startsWithNumber<double>},
            {"multiplying factors", startsWithNumber<double>},
        };
        for (const auto& [name, isValid] : items) {
            std::string line;
            const bool isThere = readLine(line);
            if (!isThere || !isValid(firstWord(line)))
                return fail("INCLUDE: can't read " + name + (isThere ? ": " + quoted(line) : ""));
        }
        return true;
    }

    bool readCounts()
    {
        int lamps = 0, type = 0, units = 0;
        if (!read(lamps))
            return fail("can't read number of lamps");
        if (!skipNumbers(2)) // lumens and the candela multiplier
            return fail("can't read META");
        if (!read(m_iNumVAngles))
            return fail("can't read number of v-angles");
        if (!read(m_iNumHAngles))
            return fail("can't read number of h-angles");
        if (!read(type))
            return fail("can't read photometric type");
        if (!read(units))
            return fail("can't read units type");
        if (!skipNumbers(3)) // width, length and height
            return fail("can't read META");

        if (lamps != 1)
            return fail("more than 1 lamp is not supported");
        if (m_iNumVAngles < 1)
            return fail("no vertical angles present");
        if (m_iNumHAngles < 1)
            return fail("no horizontal angles present");
        // Type A is drawn as type C, and a type that LM-63 does not have as type B.
        m_Result.m_eGonimetryType = type == 1 || type == 3 ? Photometry::Type::C : Photometry::Type::B;
        m_sType = type == 1 ? "\"C\"" : type == 3 ? "\"A\"" : "\"B\"";
        return skipNumbers(3) || fail("can't read ballast factor");
    }

    bool append(std::vector<float>& values, int count, const std::string& name)
    {
        for (int i = 0; i < count; ++i) {
            if (!read(values.emplace_back()))
                return fail("can't read " + name + " #" + std::to_string(i));
        }
        return true;
    }

    static bool rise(const std::vector<float>& angles, const std::string& name)
    {
        const auto fall = std::ranges::adjacent_find(angles, std::greater_equal<>());
        if (fall == angles.end())
            return true;
        const std::size_t at = static_cast<std::size_t>(fall - angles.begin()) + 1;
        return fail(name + " #" + std::to_string(at) + " is not greater than #" + std::to_string(at - 1));
    }

    bool readAngles()
    {
        if (!append(m_Result.m_afVAngles, m_iNumVAngles, "vertical angle"))
            return false;
        const auto spans = [&](float first, float last) {
            return m_Result.m_afVAngles.front() == first && m_Result.m_afVAngles.back() == last;
        };
        if (m_Result.m_eGonimetryType == Photometry::Type::C && !spans(0, 90) && !spans(0, 180) && !spans(90, 180))
            return fail("wrong vertical angles for type " + m_sType);
        if (m_Result.m_eGonimetryType == Photometry::Type::B && !spans(-90, 90))
            return fail("wrong vertical angles for type " + m_sType);
        if (!rise(m_Result.m_afVAngles, "vertical angle"))
            return false;

        if (!append(m_Result.m_afHAngles, m_iNumHAngles, "horizontal angle"))
            return false;
        // Type C may also be measured from 90 to 270 only, when the plane through 90 and 270 mirrors the rest.
        const std::vector<float>& horizontal = m_Result.m_afHAngles;
        const bool isMirroredAcross =
            m_Result.m_eGonimetryType == Photometry::Type::C && horizontal.front() == 90 && horizontal.back() == 270;
        if (horizontal.front() != 0 && !isMirroredAcross)
            return fail("first horizontal angle is not 0");
        if (!rise(horizontal, "horizontal angle"))
            return false;
        // The last angle of type C tells which symmetry completes the solid: the same all around, a quadrant, a half,
        // or none, up to a whole turn. A count other than the number of angles given takes in or leaves out numbers,
        // and mostly ends them elsewhere too.
        const float last = horizontal.back();
        const bool isLayout = isMirroredAcross || last == 0 || last == 90 || (last >= 180 && last <= 360);
        return m_Result.m_eGonimetryType == Photometry::Type::B || isLayout ||
               fail("wrong horizontal angles for type " + m_sType);
    }

    bool readCandelas()
    {
        for (int h = 0; h < m_iNumHAngles; ++h) {
            if (!append(m_Result.m_afCandelas, m_iNumVAngles,
                        "candela for H-angle #" + std::to_string(h) + ", V-angle"))
                return false;
        }
        // A count smaller than the angles given shifts every later number, and leaves some over at the end.
        if (float over = 0; read(over))
            return fail("more values than the counts of angles take");
        const std::vector<float>& candelas = m_Result.m_afCandelas;
        m_Result.m_fMaxCandela = std::ranges::max(candelas);
        if (!(m_Result.m_fMaxCandela > 0))
            return fail("wrong max. candela");
        // A negative intensity would be drawn through the centre, on the other side.
        const auto negative = std::ranges::find_if(candelas, [](float candela) { return candela < 0; });
        if (negative == candelas.end())
            return true;
        const auto at = static_cast<std::size_t>(negative - candelas.begin()), count = m_Result.m_afVAngles.size();
        return fail("negative candela for H-angle #" + std::to_string(at / count) + ", V-angle #" +
                    std::to_string(at % count));
    }

    std::FILE* m_pFile;
    /// What is left of the word that the last number came from.
    std::string m_sWord;
    int m_iNumVAngles = 0, m_iNumHAngles = 0;
    /// The file's photometric type, quoted as the messages name it.
    std::string m_sType;
};

} // namespace

std::optional<Photometry> readPhotometry(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rt"), std::fclose);
    if (!file) {
        reportError("ERROR: IES vis: can't open file: " + inQuotes(path.c_str()));
        return std::nullopt;
    }
    Parser parser(file.get());
    return parser.parse() ? std::optional(std::move(parser.m_Result)) : std::nullopt;
}

} // namespace IESvis
