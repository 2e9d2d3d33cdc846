// `vantor-host render`, run as a user or a render farm runs it.
#include "support/HeldTimes.h"
#include "support/RenderingFixture.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace {

class RenderProgram : public BatchRenderingFixture {
protected:
    using Clock = std::chrono::steady_clock;

    // Built with the thread sanitizer, beside twice as many busy processes as there are processors, the longest of
    // these programs runs for about two minutes, side by side with others of its test. Well before CTest's limit, so
    // that the test, not CTest, ends a program that hangs, and tells of it.
    static constexpr std::chrono::seconds kBound{200};
    // A test of signals ends in under a minute, however busy the machine, even where the program never ends.
    static constexpr std::chrono::seconds kSignalBound{45};

    /// A running program, whose output and errors come through one pipe. One still running after its bound is killed,
    /// with a signal that it can't hold, and fails the test with what it printed. None outlives the test.
    class Process {
    public:
        Process(const std::string& command, Clock::duration bound)
            : m_pipe(popen(("echo $$; exec " + command + " 2>&1").c_str(), "r")), m_started(Clock::now()),
              m_deadline(Clock::time_point::max())
        {
            // The shell tells its id, which the program takes over, before anything else.
            m_id = std::stoi(readLine());
            output.clear();
            m_deadline = m_started + bound;
        }
        Process(Process&& other) noexcept
            : output(std::move(other.output)), m_pipe(std::exchange(other.m_pipe, nullptr)), m_started(other.m_started),
              m_deadline(other.m_deadline), m_id(other.m_id), m_code(other.m_code), m_ranFor(other.m_ranFor),
              m_unread(std::move(other.m_unread))
        {
        }
        Process& operator=(Process&&) = delete;
        /// A test that ends before waiting for its program has no more use for it.
        ~Process()
        {
            if (m_pipe == nullptr)
                return;
            kill(m_id, SIGKILL);
            pclose(m_pipe);
        }

        /// Empty at the end.
        std::string readLine()
        {
            std::size_t end = 0;
            while ((end = m_unread.find('\n')) == std::string::npos && readMore())
                ;
            std::string line = m_unread.substr(0, end == std::string::npos ? end : end + 1);
            m_unread.erase(0, line.size());
            output += line;
            return line;
        }

        void interrupt() const { kill(m_id, SIGINT); }

        /// Returns once the program has taken the signal, so that the next one of its kind counts apart.
        void signal(int number)
        {
            kill(m_id, number);
            while (isPending(number) && !isPastTheBound())
                sched_yield();
#if defined(__SANITIZE_THREAD__)
            // Built so, the program runs its handler only at its next call of the C library, and takes a second
            // signal that comes before as the same one.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
#endif
        }

        /// Gives the exit code, or -1 after a crash. Waits for the program the first time only.
        int finish()
        {
            if (m_code)
                return *m_code;
            while (!readLine().empty())
                ;
            const int status = pclose(std::exchange(m_pipe, nullptr));
            m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (m_ranFor) {
                ADD_FAILURE() << "The program was still running after " << std::fixed << std::setprecision(1)
                              << std::chrono::duration<double>(*m_ranFor).count() << " s, and was killed. It printed:\n"
                              << output;
            }
            return *m_code;
        }

        bool isFinished() const
        {
            return m_code.has_value();
        }

        /// Everything that the program printed so far, as far as it has been read.
        std::string output;

    private:
        bool isPending(int number) const
        {
            // An ended program takes nothing more.
            std::ifstream status("/proc/" + std::to_string(m_id) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("State:") && line.find_first_of("ZX") != std::string::npos)
                    return false;
                if (line.starts_with("ShdPnd:"))
                    return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
            }
            return false;
        }

        /// True once the program has run past its bound, by when it is killed. Until it is reaped, its id names no
        /// other process.
        bool isPastTheBound()
        {
            const Clock::time_point now = Clock::now();
            if (!m_ranFor && now >= m_deadline) {
                kill(m_id, SIGKILL);
                m_ranFor = now - m_started;
                // Killed so, it ends at once; what it printed before is still read.
                m_deadline = now + std::chrono::seconds(10);
            }
            return m_ranFor.has_value();
        }

        /// Reads what the program printed next; false at the end of what it prints.
        bool readMore()
        {
            pollfd ready{fileno(m_pipe), POLLIN, 0};
            for (;;) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
                const int found =
                    poll(&ready, 1, int(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max())));
                if (found > 0)
                    break;
                if (found < 0 && errno != EINTR)
                    return false;
                if (Clock::now() >= m_deadline && (m_ranFor || !isPastTheBound()))
                    return false;
            }
            char bytes[4096];
            const ssize_t size = read(ready.fd, bytes, sizeof bytes);
            if (size <= 0)
                return false;
            m_unread.append(bytes, std::size_t(size));
            return true;
        }

        FILE* m_pipe;
        Clock::time_point m_started, m_deadline;
        pid_t m_id = 0;
        std::optional<int> m_code;
        std::optional<Clock::duration> m_ranFor; // once killed, how long the program had run
        std::string m_unread;                    // read, but not yet as a line
    };

    /// Adds a running program to those of a test, and waits for the oldest while too many run: under the sanitizers
    /// each takes hundreds of megabytes and a share of the processors, and the other tests run meanwhile too.
    static void launch(std::vector<Process>& processes, Process process)
    {
        constexpr std::ptrdiff_t kAtOnce = 4;
        processes.push_back(std::move(process));
        const auto running = [&] {
            return std::ranges::count_if(processes, [](const Process& p) { return !p.isFinished(); });
        };
        for (auto oldest = processes.begin(); running() > kAtOnce; ++oldest)
            oldest->finish();
    }

    void SetUp() override
    {
        BatchRenderingFixture::SetUp();
        addCube("cube", "1 0 0");
        mel("setKeyframe -t 1 -v 0 cube.tx; setKeyframe -t 4 -v 6 cube.tx; setAttr vantorSettings.vntShutterPercent 50;"
            "setAttr defaultRenderGlobals.extensionPadding 2;"
            "setAttr -type \"string\" defaultRenderGlobals.currentRenderer mayaSoftware;"
            "file -rename \"" +
            tempPath("take.ma") + "\"; file -save -type mayaAscii");
    }

    Process render(const std::string& project, const std::string& options, const std::string& scene = "take.ma",
                   Clock::duration bound = kBound)
    {
        std::filesystem::create_directory(tempPath(project));
        return Process(m_user + "env MAYA_APP_DIR=" + tempPath("prefs") + " " HOST_PROGRAM " render " +
                           shellWord(tempPath(scene)) + " --project " + shellWord(tempPath(project)) + " " + options,
                       bound);
    }

    /// Waits for programs that run side by side; true when every one of them ended well.
    static bool succeed(std::initializer_list<Process*> processes)
    {
        bool isEachWell = true;
        for (Process* process : processes) {
            const int code = process->finish();
            EXPECT_EQ(code, 0) << process->output;
            isEachWell = isEachWell && code == 0;
        }
        return isEachWell;
    }

    /// From here on the program runs as a user who is not root, a member of the group "users" as a user of a shared
    /// machine is; returns another user, to whom the test may give a file, where there is one. Root runs it as
    /// "nobody", who is given the test's folder, or, where "nobody" can't reach the program in its build folder, as
    /// root without the right to write what the file's modes refuse or to give a file away, which the kernel then
    /// checks as it does for any user. Run by another user, the test runs it as that user.
    std::optional<uid_t> renderAsAUser()
    {
        if (geteuid() != 0)
            return std::nullopt;
        const passwd* user = getpwnam("nobody");
        if (user == nullptr) {
            ADD_FAILURE() << "no user \"nobody\"";
            return std::nullopt;
        }
        const group* users = getgrnam("users");
        const std::string groups = users ? "--groups=" + std::to_string(users->gr_gid) + " " : "--clear-groups ";
        const std::string asNobody = "setpriv --reuid=" + std::to_string(user->pw_uid) +
                                     " --regid=" + std::to_string(user->pw_gid) + " " + groups;
        if (std::system((asNobody + "test -x " HOST_PROGRAM).c_str()) != 0) {
            m_user = "setpriv --bounding-set=-dac_override,-dac_read_search,-chown " + groups;
            return user->pw_uid;
        }
        const auto handOver = [user](const std::filesystem::path& path) {
            EXPECT_EQ(lchown(path.c_str(), user->pw_uid, user->pw_gid), 0) << path;
        };
        handOver(tempPath());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tempPath()))
            handOver(entry.path());
        m_user = asNobody;
        return 0;
    }

    /// The shell takes everything between single quotes as it stands, but for a single quote.
    static std::string shellWord(const std::string& text)
    {
        return "'" + std::regex_replace(text, std::regex("'"), R"('\'')") + "'";
    }

    /// Watches a folder for files that are made in it.
    class FolderWatch {
    public:
        explicit FolderWatch(const std::string& folder) : m_fd(inotify_init1(IN_CLOEXEC))
        {
            inotify_add_watch(m_fd, folder.c_str(), IN_CREATE);
        }
        ~FolderWatch() { close(m_fd); }

        /// False when no file of that ending is made in time.
        bool waitFor(const std::string& ending, Clock::duration within) const
        {
            const Clock::time_point deadline = Clock::now() + within;
            pollfd events{m_fd, POLLIN, 0};
            alignas(inotify_event) char buffer[4096];
            for (;;) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
                if (left <= 0 || poll(&events, 1, int(left)) != 1)
                    return false;
                const ssize_t size = read(m_fd, buffer, sizeof buffer);
                for (ssize_t at = 0; at < size;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    if (event->len > 0 && std::string_view(event->name).ends_with(ending))
                        return true;
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
        }

    private:
        int m_fd;
    };

    /// The files named by the progress lines.
    static Strings filesReported(const std::string& output)
    {
        Strings files;
        const std::regex line(R"(^ *\d+% (.+)$)", std::regex::multiline);
        for (auto match = std::sregex_iterator(output.begin(), output.end(), line); match != std::sregex_iterator();
             ++match)
            files.push_back((*match)[1]);
        return files;
    }

    /// Saves the scene in a time unit, with the cube "mark" keyed to stand in the middle of the picture at every whole
    /// frame from -4 to 5 and out of it from a tick later on.
    void saveMarkedScene(const std::string& unit, long long ticks)
    {
        std::ostringstream keys;
        keys << std::setprecision(17);
        for (int frame = -4; frame <= 5; ++frame) {
            keys << "setKeyframe -t " << frame << " -v 0 -ott step mark.tx;"
                 << "setKeyframe -t " << frame + 1.0 / double(ticks) << " -v 8 -ott step mark.tx;";
        }
        mel("file -new -force;" + sceneScript() + cubeScript("mark", "1 0 0") + "currentUnit -t " + unit + ";" +
            keys.str() + "setAttr defaultRenderGlobals.extensionPadding 3; file -rename \"" + tempPath(unit + ".ma") +
            "\"; file -save -type mayaAscii");
    }

    /// Sends the signals once the first of a frame's files is being written, and checks that the program ended by a
    /// signal only once the whole frame was in place and told of.
    void endWhileAFrameIsWritten(std::initializer_list<int> signals)
    {
        mel("createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1; setAttr passes.PEnvEn 1;"
            "connectAttr passes.outPasses vantorSettings.Passes; setAttr defaultRenderGlobals.imageFormat 5;"
            "file -save");
        const Strings frame{"take.sgi", "take_DiffuseFilterInfo.sgi", "take_Environment.sgi"};
        std::filesystem::create_directories(imagePath());
        const FolderWatch images(imagePath());
        // Big enough that the files take several times as long to write as the signals take to arrive, in any build
        // and however busy the machine.
        Process process = render("project", "--size 256x192", "take.ma", kSignalBound);
        if (!images.waitFor(".tmp", kSignalBound)) {
            process.finish();
            FAIL() << "No file was written";
        }
        for (const int signal : signals)
            process.signal(signal);
        EXPECT_EQ(process.finish(), -1) << process.output;
        EXPECT_EQ(imageFiles(), frame);
        Strings reported;
        for (const std::string& file : frame)
            reported.push_back(imagePath(file));
        EXPECT_THAT(filesReported(process.output), UnorderedElementsAreArray(reported));
        for (const std::string& file : imageFiles())
            EXPECT_EQ(readPicture(imagePath(file)).width, 256u) << file;
    }

private:
    std::string m_user; // what runs the program as another user
};

TEST_F(RenderProgram, TwoProcessesShareARangeAndGiveTheFilesOfOne)
{
    Process whole = render("whole", "--start 1 --end 4");
    Process first = render("farm", "--start 1 --end 2");
    Process second = render("farm", "--start 3 --end 4");
    ASSERT_TRUE(succeed({&whole, &first, &second}));
    EXPECT_THAT(second.output, HasSubstr(" 50% " + tempPath("farm/images/take.03.png\n")));

    const Strings files{"images/take.01.png", "images/take.02.png", "images/take.03.png", "images/take.04.png"};
    ASSERT_EQ(filesBelow(tempPath("whole")), files);
    ASSERT_EQ(filesBelow(tempPath("farm")), files);
    std::vector<Picture::Pixel> previous;
    for (const std::string& file : files) {
        const Picture picture = readPicture(tempPath("whole/" + file));
        EXPECT_TRUE(picture.pixels == readPicture(tempPath("farm/" + file)).pixels) << file;
        EXPECT_FALSE(picture.pixels == std::exchange(previous, picture.pixels)) << file;
    }
}

// The cube moves between frames 1 and 2, so each of their pictures shows the time that it was rendered at.
TEST_F(RenderProgram, RendersEachFrameOfAStepBelowOneIntoAFileOfItsOwn)
{
    Process stepped = render("stepped", "--start 1 --end 2 --mel 'setAttr defaultRenderGlobals.byFrameStep 0.5'");
    Process alone = render("alone", "--start 2 --end 2");
    Process unstepped = render("unstepped", "--start 1 --end 2 --mel 'setAttr defaultRenderGlobals.byFrameStep 0'");
    ASSERT_TRUE(succeed({&stepped, &alone, &unstepped}));

    const std::string images = tempPath("stepped/images/");
    EXPECT_EQ(filesReported(stepped.output),
              (Strings{images + "take.01.png", images + "take.1.5.png", images + "take.02.png"}));
    EXPECT_THAT(stepped.output, HasSubstr(" 67% " + images + "take.1.5.png\n"));
    ASSERT_THAT(filesBelow(images), ElementsAre("take.01.png", "take.02.png", "take.1.5.png"));
    const Picture first = readPicture(images + "take.01.png"), half = readPicture(images + "take.1.5.png"),
                  second = readPicture(images + "take.02.png");
    EXPECT_TRUE(second.pixels == readPicture(tempPath("alone/images/take.02.png")).pixels);
    EXPECT_FALSE(half.pixels == first.pixels);
    EXPECT_FALSE(half.pixels == second.pixels);

    const std::string& told = unstepped.output;
    EXPECT_LT(told.find("Warning: Vantor: a frame step of 0 "), told.find("Vantor: frame 1: render is finished"))
        << told;
    EXPECT_THAT(told, HasSubstr("rendered with a step of 1\n"));
    EXPECT_EQ(filesReported(told),
              (Strings{tempPath("unstepped/images/take.01.png"), tempPath("unstepped/images/take.02.png")}));
}

// The time slider's range has no say in what a frame shows: frames above and below it, and its end frames with the
// shutter open past them, come out, every file of theirs, as they do from a range that holds them, and not as the
// range's nearer end.
TEST_F(RenderProgram, AFrameOutsideThePlaybackRangeShowsItsOwnTime)
{
    mel("createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1; setAttr passes.PEnvEn 1;"
        "connectAttr passes.outPasses vantorSettings.Passes; playbackOptions -min 1 -max 10;"
        "setKeyframe -t -2 -v -4 cube.tx; setKeyframe -t 20 -v -10 cube.tx; file -save");
    const struct {
        std::string side, frames, mel;
        std::size_t frameCount;
    } cases[] = {
        {"above", "--start 11 --end 12", "", 2},
        {"below", "--start -1 --end 0", "", 2},
        {"acrossTheEnd", "--start 9 --end 12", "", 4},
        {"acrossTheStart", "--start 0 --end 2", "setAttr vantorSettings.vntMBdir 1;", 3},
    };
    std::vector<Process> outside, held;
    for (const auto& [side, frames, script, frameCount] : cases) {
        outside.push_back(render(side, frames + (script.empty() ? "" : " --mel '" + script + "'")));
        held.push_back(render(side + "Held", frames + " --mel '" + script + "playbackOptions -min -2 -max 20'"));
    }
    bool isEachWell = true;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        isEachWell = succeed({&outside[i], &held[i]}) && isEachWell;
    ASSERT_TRUE(isEachWell);

    for (const auto& [side, frames, script, frameCount] : cases) {
        const std::string rendered = tempPath(side + "/"), holding = tempPath(side + "Held/");
        const Strings files = filesBelow(holding);
        ASSERT_THAT(files, SizeIs(3 * frameCount)) << holding;
        EXPECT_EQ(filesBelow(rendered), files);
        for (const std::string& file : files)
            EXPECT_TRUE(readFile(rendered + file) == readFile(holding + file)) << side << " " << file;
        // The first two frames show two times.
        EXPECT_FALSE(readFile(rendered + files[0]) == readFile(rendered + files[1])) << side;
    }
}

// The cube is keyed as a user keys it, and eases in and out, so that it stands where Maya has it only at the engine's
// samples. Every whole frame comes out as it does without pre-cached frames, whatever time the frames were loaded at,
// and wherever the scene stood: from a start between two whole frames, for any number of pre-cached frames, with the
// shutter open after, before or around the frame, with several samples a frame, in a time slider's range that ends at
// fractions of a frame, and for keys at an even pace that turn at each key.
TEST_F(RenderProgram, EveryWholeFrameComesOutAsItDoesWithoutPreCachedFrames)
{
    const auto keys = [](const std::string& tangents) {
        std::string script;
        for (const auto& [frame, x] : {std::pair{-50, -5}, {1, 0}, {5, 4}, {10, -1}, {100, 4}, {200, -3}, {600, 5}})
            script += "setKeyframe -t " + std::to_string(frame) + " -v " + std::to_string(x) + tangents + " cube.tx;";
        return script;
    };
    mel("delete cube_translateX; playbackOptions -min 1 -max 10; setAttr defaultRenderGlobals.extensionPadding 4;" +
        keys("") + "file -save");
    const std::string shutterOff = "setAttr vantorSettings.vntShutterPercent 0;";
    const struct {
        std::string name, frames;
        double step;
        int framesToPreCache;
        // Far from the first frame, so that the render loads frames of its own.
        std::string settings, before = "currentTime 20;";
        std::size_t wholeFrames = 3;
    } cases[] = {
        {"halves", "--start 8.5 --end 12", 0.5, 4, shutterOff, "", 4},
        {"halvesFromAfar", "--start 8.5 --end 12", 0.5, 4, shutterOff, "currentTime 20;", 4},
        {"elsewhere", "--start 1.25 --end 6", 0.25, 4, shutterOff, "currentTime 7;", 5},
        {"fractionalRange", "--start 0.5 --end 11", 0.5, 4, shutterOff, "playbackOptions -min 1.5 -max 9.5;", 11},
        {"one", "--start 0.5 --end 3", 0.5, 1, shutterOff},
        {"three", "--start 8.5 --end 11", 0.5, 3, shutterOff},
        {"many", "--start 1.25 --end 4", 0.25, 300, shutterOff},
        {"after", "--start 3.5 --end 6", 0.5, 4, ""},
        {"before", "--start 3.5 --end 6", 0.5, 4, "setAttr vantorSettings.vntMBdir 1;"},
        {"around", "--start 3.5 --end 6", 0.5, 4, "setAttr vantorSettings.vntMBdir 2;"},
        {"samples", "--start 3.5 --end 6", 0.5, 4, shutterOff + "setAttr vantorSettings.MBsamples 3;"},
        {"linear", "--start 3.5 --end 6", 0.5, 4, shutterOff + keys(" -itt linear -ott linear")},
        // Without pre-cached frames, a shutter open for a whole frame reaches from a frame between two whole frames
        // over the next one.
        {"none", "--start 3.5 --end 6", 0.5, 0, "setAttr vantorSettings.vntShutterPercent 100;"},
    };
    // One render without pre-cached frames for each of the settings, in a range that holds every frame.
    std::map<std::string, std::string> aloneFolders;
    std::vector<Process> processes;
    for (const auto& c : cases) {
        launch(processes, render(c.name, c.frames + " --mel '" + c.settings + c.before +
                                             "setAttr defaultRenderGlobals.byFrameStep " + std::to_string(c.step) +
                                             "; setAttr vantorSettings.framesToPreCache " +
                                             std::to_string(c.framesToPreCache) + "'"));
        if (!aloneFolders.contains(c.settings)) {
            const std::string folder = "alone" + std::to_string(aloneFolders.size());
            aloneFolders.emplace(c.settings, tempPath(folder + "/images/"));
            launch(processes,
                   render(folder, "--start 0 --end 12 --mel '" + c.settings + "playbackOptions -min -50 -max 600'"));
        }
    }
    bool isEachWell = true;
    for (Process& process : processes)
        isEachWell = succeed({&process}) && isEachWell;
    ASSERT_TRUE(isEachWell);

    for (const auto& c : cases) {
        Strings whole = filesBelow(tempPath(c.name + "/images"));
        std::erase_if(
            whole, [](const std::string& file) { return !std::regex_match(file, std::regex(R"(take\.\d{4}\.png)")); });
        EXPECT_THAT(whole, SizeIs(c.wholeFrames)) << c.name;
        for (const std::string& file : whole)
            EXPECT_TRUE(readFile(tempPath(c.name + "/images/" + file)) == readFile(aloneFolders.at(c.settings) + file))
                << c.name << " " << file;
    }
}

TEST_F(RenderProgram, WithoutPreCachedFramesEveryFrameOfASequenceComesOutAsItDoesAlone)
{
    // Eased keys, so that a frame blended from samples a fraction of a frame off its own time differs from it.
    mel("delete cube_translateX; setKeyframe -t 1 -v 0 cube.tx; setKeyframe -t 10 -v 8 cube.tx;"
        "setKeyframe -t 17 -v -2 cube.tx; setAttr defaultRenderGlobals.extensionPadding 4; file -save");
    const std::vector<std::string> frames{"8.5", "9", "9.5", "10", "10.5", "11"};
    const struct {
        std::string name, settings;
    } shutters[] = {
        {"after", "setAttr vantorSettings.vntShutterPercent 50;"},
        {"whole", "setAttr vantorSettings.vntShutterPercent 100;"},
        {"before", "setAttr vantorSettings.vntShutterPercent 50; setAttr vantorSettings.vntMBdir 1;"},
        {"around", "setAttr vantorSettings.vntShutterPercent 150; setAttr vantorSettings.vntMBdir 2;"},
    };
    std::vector<Process> processes;
    for (const auto& shutter : shutters) {
        const std::string settings = shutter.settings + "setAttr vantorSettings.framesToPreCache 0;";
        launch(processes, render(shutter.name, "--start 8.5 --end 11 --mel '" + settings +
                                                   "setAttr defaultRenderGlobals.byFrameStep 0.5'"));
        for (const std::string& frame : frames)
            launch(processes,
                   render(shutter.name + frame, "--start " + frame + " --end " + frame + " --mel '" + settings + "'"));
    }
    bool isEachWell = true;
    for (Process& process : processes)
        isEachWell = succeed({&process}) && isEachWell;
    ASSERT_TRUE(isEachWell);

    for (const auto& shutter : shutters) {
        const Strings files = filesBelow(tempPath(shutter.name + "/images"));
        ASSERT_THAT(files, SizeIs(frames.size())) << shutter.name;
        for (const std::string& frame : frames) {
            const Strings alone = filesBelow(tempPath(shutter.name + frame + "/images"));
            ASSERT_THAT(alone, SizeIs(1)) << shutter.name << " " << frame;
            EXPECT_TRUE(readFile(tempPath(shutter.name + "/images/" + alone[0])) ==
                        readFile(tempPath(shutter.name + frame + "/images/" + alone[0])))
                << shutter.name << " " << alone[0];
        }
    }
}

// A time unit and its ticks a frame.
struct TimeUnit {
    std::string name;
    long long ticks;
};

// Maya's clock has 141,120,000 ticks a second.
const TimeUnit kTimeUnits[] = {{"film", 5880000},      {"pal", 5644800},      {"ntsc", 4704000}, {"ntscf", 2352000},
                               {"23.976fps", 5885880}, {"29.97fps", 4708704}, {"game", 9408000}, {"show", 2940000},
                               {"6000fps", 23520},     {"48000fps", 2940},    {"sec", 141120000}};

// The scene is saved in each unit, with the cube "mark" keyed to stand in the middle of the picture at every whole
// frame and out of it from a tick later on. A step typed as a third that Maya's float cuts short lands on every whole
// frame: the file of the frame is named as the frame, with its padding, it is told of as the frame, and the picture
// shows the tick of the frame.
TEST_F(RenderProgram, AThirdStepRendersEveryWholeFrameAsThatFrameInEveryTimeUnit)
{
    std::vector<Process> processes;
    for (const auto& [unit, ticks] : kTimeUnits) {
        saveMarkedScene(unit, ticks);
        launch(processes, render(unit,
                                 "--start -3 --end 4 --mel \"setAttr defaultRenderGlobals.byFrameStep "
                                 "0.3333333333;\"",
                                 unit + ".ma"));
    }
    // A time that no whole number of ticks holds is named by the tick that Maya puts it at.
    const struct {
        std::string unit, frames, step, alone, name;
    } alike[] = {
        {"film", "--start 1 --end 2", "0.3333333333", "1.33333334", "1.333333333"},
        {"pal", "--start 0.99 --end 1.01", "0.001", "0.991", "0.9910000354"},
        {"29.97fps", "--start 0 --end 1", "0.1", "0.1", "0.09999991505"},
        // A decimal that is a whole number of ticks, whose float holds a wide range of them.
        {"film", "--start -3 --end 1998", "1000.9091", "997.9091", "997.9091"},
        // A decimal of six digits is the step as typed, though the float holds a fraction of 91,875ths alike.
        {"film", "--start 0 --end 5", "1.00037", "4.00148", "4.001479932"},
        // Two steps of the float lie a tick further on than two of the decimal typed.
        {"film", "--start 0 --end 3", "1.23457", "2.46914", "2.469139966"},
    };
    for (std::size_t i = 0; i < std::size(alike); ++i) {
        const auto& [unit, frames, step, alone, name] = alike[i];
        launch(processes,
               render(unit + std::to_string(i) + "Stepped",
                      frames + " --mel \"setAttr defaultRenderGlobals.byFrameStep " + step + ";\"", unit + ".ma"));
        launch(processes,
               render(unit + std::to_string(i) + "Alone", "--start " + alone + " --end " + alone, unit + ".ma"));
    }
    bool isEachWell = true;
    for (Process& process : processes)
        isEachWell = succeed({&process}) && isEachWell;
    ASSERT_TRUE(isEachWell);

    for (std::size_t u = 0; u < std::size(kTimeUnits); ++u) {
        const std::string& unit = kTimeUnits[u].name;
        SCOPED_TRACE(unit);
        const std::string images = tempPath(unit + "/images/");
        Strings files, told;
        for (int k = 0; k <= 21; ++k) {
            std::ostringstream frame, name;
            if (k % 3 == 0) {
                frame << k / 3 - 3;
                name << std::setfill('0') << std::internal << std::setw(3) << k / 3 - 3;
            } else {
                frame << std::setprecision(10) << -3 + k / 3.0;
                name << frame.str();
            }
            files.push_back(images + unit + "." + name.str() + ".png");
            told.push_back("Vantor: frame " + frame.str() + ": render is finished");
        }
        const std::string& output = processes[u].output;
        EXPECT_EQ(filesReported(output), files);
        std::size_t at = 0;
        for (const std::string& line : told) {
            at = output.find(line + "\n", at);
            EXPECT_NE(at, std::string::npos) << line;
        }
        for (std::size_t k = 0; k < files.size(); ++k)
            EXPECT_EQ(readPicture(files[k]).centreHue() == "red", k % 3 == 0) << files[k];
    }
    // One time has one name, alone or in a sequence.
    for (std::size_t i = 0; i < std::size(alike); ++i) {
        const auto& [unit, frames, step, alone, name] = alike[i];
        SCOPED_TRACE(unit + " " + alone);
        const std::string file = unit + "." + name + ".png", project = unit + std::to_string(i);
        const Strings stepped = filesReported(processes[std::size(kTimeUnits) + 2 * i].output);
        ASSERT_EQ(filesReported(processes[std::size(kTimeUnits) + 2 * i + 1].output),
                  Strings{tempPath(project + "Alone/images/" + file)});
        ASSERT_THAT(stepped, Contains(tempPath(project + "Stepped/images/" + file)));
        EXPECT_TRUE(readPicture(tempPath(project + "Alone/images/" + file)).pixels ==
                    readPicture(tempPath(project + "Stepped/images/" + file)).pixels);
    }
}

// Where the steps land on the end within what the rounding of the start and the end to ticks, and of the step to Maya's
// float, accounts for, the end frame is rendered at the end's own tick: named, told of and pictured as it is alone.
// In the units of the scenes as they are saved, from negative and fractional starts, and with steps typed as fractions
// of a frame that no whole number of ticks holds. At a whole frame the mark stands in the middle of the picture only
// at the frame's own tick.
TEST_F(RenderProgram, TheEndFrameIsRenderedAtItsOwnTickWhereTheStepsLandOnIt)
{
    const struct {
        std::string unit;
        long long ticks;
        std::string start, end, step;
        std::size_t count;
        std::string name; // of the end frame
    } cases[] = {
        {"29.97fps", 4708704, "0.1", "0.2", "0.1", 2, "0.2000000425"},
        {"29.97fps", 4708704, "0.1", "2.2", "0.3", 8, "2.200000042"},
        {"59.94fps", 2354352, "-3.7", "29.6", "0.0333", 1001, "29.59999992"},
        {"48000fps", 2940, "-100.25", "-100.125", "0.125", 2, "-100.1251701"},
        {"48000fps", 2940, "-3.7", "-2.075", "0.125", 14, "-2.075170068"},
        {"game", 9408000, "1", "3", "0.0769230769231", 27, "003"},
        {"film", 5880000, "1", "3", "0.0196078431373", 103, "003"},
        {"3fps", 47040000, "1", "3", "0.1111111111111", 19, "003"},
        // Long steps typed as fractions, which the float holds alike with many a decimal: sevenths of 1000 frames,
        // 21sts of 340 and of 1000, thirds of 10000 and 11ths of 2000.
        {"film", 5880000, "0", "1000", "142.857142857", 8, "1000"},
        {"film", 5880000, "0", "340", "16.190476190", 22, "340"},
        {"film", 5880000, "0", "100000", "3333.3333333", 31, "100000"},
        {"game", 9408000, "-3", "997", "47.619047619", 22, "997"},
        {"48000fps", 2940, "-1000", "1000", "181.818181818", 12, "1000"},
    };
    std::set<std::string> saved;
    std::vector<Process> processes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        if (saved.insert(c.unit).second)
            saveMarkedScene(c.unit, c.ticks);
        // Most frames of the long sequence then only move the engine's time.
        const std::string cheap = "setAttr vantorSettings.vntShutterPercent 0; setAttr vantorSettings.framesToPreCache "
                                  "1000;";
        launch(processes, render("stepped" + std::to_string(i),
                                 "--size 16x16 --start " + c.start + " --end " + c.end + " --mel \"" + cheap +
                                     "setAttr defaultRenderGlobals.byFrameStep " + c.step + ";\"",
                                 c.unit + ".ma"));
        launch(processes, render("alone" + std::to_string(i),
                                 "--size 16x16 --start " + c.end + " --end " + c.end + " --mel \"" + cheap + "\"",
                                 c.unit + ".ma"));
    }
    bool isEachWell = true;
    for (Process& process : processes)
        isEachWell = succeed({&process}) && isEachWell;
    ASSERT_TRUE(isEachWell);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.unit + " " + c.start + " to " + c.end + " by " + c.step);
        const std::string file = c.unit + "." + c.name + ".png";
        const std::string stepped = tempPath("stepped" + std::to_string(i) + "/images/" + file);
        const std::string alone = tempPath("alone" + std::to_string(i) + "/images/" + file);
        const Strings files = filesReported(processes[2 * i].output);
        ASSERT_EQ(files.size(), c.count);
        EXPECT_EQ(files.back(), stepped);
        EXPECT_THAT(processes[2 * i].output, HasSubstr("100% " + stepped + "\n"));
        ASSERT_EQ(filesReported(processes[2 * i + 1].output), Strings{alone});
        // A whole frame is told of without its padding.
        const std::string told = c.name.find('.') == std::string::npos && c.name.size() > 1
                                     ? c.name.substr(std::min(c.name.find_first_not_of('0'), c.name.size() - 1))
                                     : c.name;
        EXPECT_THAT(processes[2 * i].output, HasSubstr("Vantor: frame " + told + ": render is finished\n"));
        EXPECT_TRUE(readPicture(stepped).pixels == readPicture(alone).pixels);
        if (c.name == "003") {
            EXPECT_EQ(readPicture(stepped).centreHue(), "red");
        }
    }
}

// The step is told of as the user typed it, and written out in full as a frame is.
TEST_F(RenderProgram, TellsOfAStepThatCannotBeTakenWrittenOut)
{
    const struct {
        std::string frames, step, told;
    } cases[] = {
        {"--start 0 --end 1", "0.0000001", "0.0000001"},           {"--start 0 --end 1", "1e-12", "0.000000000001"},
        {"--start 1000000 --end 1000000.0008", "4e-04", "0.0004"}, {"--start 0 --end 1", "-0.0000001", "-0.0000001"},
        {"--start 0 --end 1", "-1e20", "-100000000000000000000"},
    };
    std::vector<Process> processes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        launch(processes,
               render("project" + std::to_string(i),
                      cases[i].frames + " --mel 'setAttr defaultRenderGlobals.byFrameStep " + cases[i].step + ";'"));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].step);
        ASSERT_TRUE(succeed({&processes[i]}));
        EXPECT_THAT(processes[i].output, HasSubstr("Warning: Vantor: a frame step of " + cases[i].told + " "));
    }
}

// The host holds a time in whole ticks, 2^61 of them at most, and would clamp one beyond into another frame. Such a
// range is refused and nothing is rendered, in every unit; one just inside renders. The frames are whole: at 48000fps
// the frame past 2^61 / 2940 comes to 2^61 ticks in a double, and is held. The next double past the limit, which
// takes more than fifteen digits to write, is refused too.
TEST_F(RenderProgram, RefusesFramesBeyondTheTimesThatTheHostCanHold)
{
    struct Range {
        std::string start, end, refused;
    };
    std::vector<std::pair<std::string, std::vector<Range>>> ranges;
    std::vector<Process> processes;
    for (const auto& [unit, inside, outside, limit, past, named] : kHeldTimeEdges) {
        mel("currentUnit -t " + unit + "; file -rename \"" + tempPath(unit + ".ma") + "\"; file -save -type mayaAscii");
        const std::vector<Range> cases = {
            {inside, inside, ""},
            {"-" + inside, "-" + inside, ""},
            {"0", outside, "endFrame' to " + outside + ":"},
            {"-" + outside, "0", "startFrame' to -" + outside + ":"},
            {"1000000000000000", "1000000000000000", "startFrame' to 1000000000000000:"},
            {"-1e300", "1e300", "startFrame' to -1" + std::string(300, '0') + ":"},
            {past, past, "startFrame' to " + past + ":"},
        };
        for (std::size_t i = 0; i < cases.size(); ++i) {
            launch(processes, render(unit + std::to_string(i), "--start " + cases[i].start + " --end " + cases[i].end,
                                     unit + ".ma"));
        }
        ranges.emplace_back(unit, cases);
    }
    auto process = processes.begin();
    for (std::size_t u = 0; u < std::size(kHeldTimeEdges); ++u) {
        for (std::size_t i = 0; i < ranges[u].second.size(); ++i, ++process) {
            const Range& range = ranges[u].second[i];
            SCOPED_TRACE(kHeldTimeEdges[u].unit + " " + range.start + " " + range.end);
            const std::string images = tempPath(kHeldTimeEdges[u].unit + std::to_string(i) + "/images/");
            if (range.refused.empty()) {
                ASSERT_TRUE(succeed({&*process}));
                EXPECT_EQ(filesReported(process->output),
                          Strings{images + kHeldTimeEdges[u].unit + "." + range.start + ".png"});
                continue;
            }
            EXPECT_NE(process->finish(), 0);
            EXPECT_THAT(process->output,
                        HasSubstr("Error: Cannot set the attribute 'defaultRenderGlobals." + range.refused));
            EXPECT_THAT(process->output,
                        HasSubstr(": it is beyond the times that can be held, ±" + kHeldTimeEdges[u].limit + ".\n"));
            EXPECT_THAT(process->output, Not(HasSubstr("render is finished")));
            EXPECT_FALSE(std::filesystem::exists(images));
        }
    }
}

// A frame has the ten significant digits that Maya writes a number with, but never an exponent. The first frame past an
// end that lies a little after a whole frame is not rendered.
TEST_F(RenderProgram, NamesEachFrameInFullAndRendersNoFramePastTheEnd)
{
    const struct {
        std::string frames;
        std::vector<std::pair<std::string, std::string>> filesAndFrames;
    } cases[] = {
        {"--start -1 --end 0.0001", {{"take.-1.png", "-1"}, {"take.00.png", "0"}}},
        {"--start 0 --end 1.9999", {{"take.00.png", "0"}, {"take.01.png", "1"}}},
        // At the ticks of 0.00001 and -0.00001: 59 of the 5,880,000 ticks of a frame.
        {"--start 0.00001 --end 0.00001", {{"take.0.00001003401361.png", "0.00001003401361"}}},
        {"--start -0.00001 --end -0.00001", {{"take.-0.00001003401361.png", "-0.00001003401361"}}},
        {"--start 12345678901.5 --end 12345678901.5", {{"take.12345678902.png", "12345678902"}}},
    };
    std::vector<Process> processes;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        launch(processes, render("project" + std::to_string(i), cases[i].frames));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].frames);
        ASSERT_TRUE(succeed({&processes[i]}));
        const std::string images = tempPath("project" + std::to_string(i) + "/images/");
        Strings files, written;
        for (const auto& [file, frame] : cases[i].filesAndFrames) {
            files.push_back(images + file);
            written.push_back(file);
            EXPECT_THAT(processes[i].output, HasSubstr("Vantor: frame " + frame + ": render is finished\n"));
        }
        EXPECT_EQ(filesReported(processes[i].output), files);
        EXPECT_EQ(filesBelow(images), written);
    }
}

// Over two thousand steps of a seventh of a frame, as the scene holds it, the end frame is rendered. Longer sequences
// would take minutes under the sanitizers: the sequence's own test counts their frames.
TEST_F(RenderProgram, RendersTheEndFrameOfALongSequence)
{
    // Most frames then only move the engine's time.
    mel("setAttr defaultRenderGlobals.byFrameStep 0.142857142857; setAttr vantorSettings.vntShutterPercent 0;"
        "setAttr vantorSettings.framesToPreCache 1000; file -save");
    const struct {
        std::string frames;
        std::size_t count;
        std::string first, last;
    } cases[] = {
        {"--start 0 --end 300", 2101, "take.00.png", "take.300.png"},
    };
    std::vector<Process> processes;
    for (const auto& c : cases)
        launch(processes, render(c.first, c.frames + " --size 2x2"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [frames, count, first, last] = cases[i];
        SCOPED_TRACE(frames);
        ASSERT_TRUE(succeed({&processes[i]}));
        const std::string images = tempPath(first + "/images/");
        const Strings files = filesReported(processes[i].output);
        ASSERT_EQ(files.size(), count);
        EXPECT_EQ(files.front(), images + first);
        EXPECT_EQ(files.back(), images + last);
        EXPECT_THAT(processes[i].output, HasSubstr("100% " + images + last + "\n"));
        EXPECT_EQ(filesBelow(images).size(), count);
    }
}

TEST_F(RenderProgram, AppliesItsOptions)
{
    mel("duplicate -name aside shot; setAttr aside.translateX 20; createRenderLayer -name far aside;");
    addCube("hidden", "0 0 1", 20);
    addCube("shown", "1 0 0", 20);
    mel("setAttr hidden.translateZ 2; editRenderLayerMembers far shown; file -save");

    Process process =
        render("project", "--camera aside --layer far --size 16x12 --mel 'vantor -tcp shownMaterial.Diffuse 0 1 0'");
    ASSERT_EQ(process.finish(), 0) << process.output;
    ASSERT_THAT(imageFiles(), SizeIs(1));
    const Picture picture = readPicture(imagePath(imageFiles()[0]));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(16u, 12u));
    EXPECT_EQ(picture.centreHue(), "green");
}

TEST_F(RenderProgram, FollowsTheFileRulesOfTheProject)
{
    std::filesystem::create_directory(tempPath("show"));
    std::ofstream(tempPath("show/workspace.mel")) << R"(workspace -fr "images" "renders/final";)";
    Process process = render("show", "");
    EXPECT_EQ(process.finish(), 0) << process.output;
    EXPECT_THAT(filesBelow(tempPath("show")), ElementsAre("renders/final/take.png", "workspace.mel"));
}

TEST_F(RenderProgram, TellsOfTheFilesItWroteWhateverTheProjectIsCalled)
{
    setVariable("VANTOR_SHOT", "/seq");
    const std::pair<std::string, std::string> projects[] = {
        {"proj$VANTOR_SHOT", "proj/seq"},
        {R"(a "quoted" project's $ folder)", R"(a "quoted" project's $ folder)"},
        {"proj^1s", "proj^1s"},
    };
    for (const auto& [project, folder] : projects) {
        Process process = render(project, "--start 1 --end 2");
        ASSERT_EQ(process.finish(), 0) << process.output;
        const std::string images = tempPath(folder + "/images/");
        EXPECT_EQ(filesReported(process.output), (Strings{images + "take.01.png", images + "take.02.png"}));
        EXPECT_THAT(filesBelow(images), ElementsAre("take.01.png", "take.02.png")) << project;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tempPath("proj$VANTOR_SHOT")));
}

// A variable of the environment in the prefix leads where its value leads: to a folder of its own when that is
// absolute, a batch layer's folder included, and into the images folder when it is relative.
TEST_F(RenderProgram, APrefixGoesWhereItsVariableLeads)
{
    setVariable("VANTOR_OUT", tempPath("farm"));
    setVariable("VANTOR_REL", "renders");
    const std::string layers = "createNode vantorRenderLayer -name layers; setAttr cubeShape.vntLayerId 3;"
                               "setAttr -type \"string\" layers.BatchLayers \"3\";"
                               "connectAttr layers.outLayer vantorSettings.RenderLayer;";
    const struct {
        std::string prefix, globals, folder;
        Strings files;
    } cases[] = {
        {"$VANTOR_OUT/<Scene>", "", "farm/", {"take.png"}},
        {"${VANTOR_OUT}/shots/<Scene>", layers, "farm/", {"shots/layer_3/take.png"}},
        {"$VANTOR_REL/<Scene>", "", "project/images/", {"renders/take.png"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(tempPath("farm"));
        std::filesystem::remove_all(tempPath("project"));
        Process process = render("project", "--mel '" + c.globals +
                                                "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"" +
                                                c.prefix + "\"'");
        ASSERT_EQ(process.finish(), 0) << process.output;
        EXPECT_THAT(filesBelow(tempPath(c.folder)), ElementsAreArray(c.files)) << c.prefix;
        EXPECT_EQ(filesReported(process.output), Strings{tempPath(c.folder + c.files.front())}) << c.prefix;
        if (c.folder == "farm/") {
            EXPECT_THAT(filesBelow(tempPath("project")), IsEmpty()) << c.prefix;
        }
    }
}

// The scene "take" is a part of the words "takes" and "retake", which are no name of it.
// A pass's name follows the scene's name where that is a word of its own, and a frame number that Maya writes straight
// after it ends it too, as does an extension of the user's with periods in it or one that PNG files stand in for;
// inside a longer word it is the user's.
TEST_F(RenderProgram, APassFollowsTheScenesNameOnlyWhereItIsAWordOfItsOwn)
{
    const std::string passes = "createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1;"
                               "connectAttr passes.outPasses vantorSettings.Passes;";
    const std::pair<std::string, Strings> cases[] = {
        {"setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"takes/retake\"",
         {"images/takes/DiffuseFilterInfo_retake.03.png", "images/takes/retake.03.png"}},
        {"setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.periodInExt 0;"
         "setAttr defaultRenderGlobals.extensionPadding 4",
         {"images/take0003.png", "images/take_DiffuseFilterInfo0003.png"}},
        {"setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.periodInExt 0;"
         "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"<Scene>2\"",
         {"images/DiffuseFilterInfo_take203.png", "images/take203.png"}},
        {"setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.periodInExt 0;"
         "setAttr defaultRenderGlobals.outFormatControl 2;"
         "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"final.png\"",
         {"images/take03.final.png", "images/take_DiffuseFilterInfo03.final.png"}},
        // PNG files that the user gave a movie's extension end in "png".
        {"setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.periodInExt 0;"
         "setAttr defaultRenderGlobals.outFormatControl 2;"
         "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"avi\"",
         {"images/take03.png", "images/take_DiffuseFilterInfo03.png"}},
    };
    for (const auto& [globals, files] : cases) {
        std::filesystem::remove_all(tempPath("project"));
        Process process = render("project", "--start 3 --end 3 --mel '" + passes + globals + "'");
        ASSERT_EQ(process.finish(), 0) << process.output;
        EXPECT_THAT(filesBelow(tempPath("project")), ElementsAreArray(files)) << globals;
    }
}

// However the name of an image leads to the scene being rendered, the program says so and fails, and the scene stays as
// it was, byte for byte. Other files are written over as ever.
TEST_F(RenderProgram, NeverWritesAnImageOverTheSceneItRenders)
{
    mel("createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1;"
        "connectAttr passes.outPasses vantorSettings.Passes; setAttr defaultRenderGlobals.outFormatControl 2;"
        "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"ma\"; file -save");
    const std::string scene = readFile(tempPath("take.ma"));
    const std::string prefix = "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix ";
    const struct {
        std::string project, mel, scene, refused; // the scene and the file told of, in the project
        std::string rules = "", other = "";       // the project's workspace.mel, and another file there
    } cases[] = {
        {"up", prefix + "\"../<Scene>\"", "take.ma", "images/../take.ma"},
        {"here", "", "take.ma", "./take.ma", R"(workspace -fr "images" ".";)"},
        {"slashes", prefix + "\"..//<Scene>\"", "take.ma", "images/..//take.ma"},
        {"linked", "", "scenes/take.ma", "images/take.ma"},
        {"pass", prefix + "\"../%p\"; setAttr -type \"string\" passes.pchname_diffiltinfo take", "take.ma",
         "images/../take.ma"},
        {"other", prefix + "\"../other\"", "take.ma", "", "", "other.ma"},
    };
    std::vector<Process> processes;
    for (const auto& c : cases) {
        std::filesystem::create_directories(std::filesystem::path(tempPath(c.project + "/" + c.scene)).parent_path());
        std::filesystem::copy_file(tempPath("take.ma"), tempPath(c.project + "/" + c.scene));
        if (c.project == "linked")
            std::filesystem::create_directory_symlink("scenes", tempPath("linked/images"));
        if (!c.rules.empty())
            std::ofstream(tempPath(c.project + "/workspace.mel")) << c.rules;
        if (!c.other.empty())
            std::ofstream(tempPath(c.project + "/" + c.other)) << "another scene";
        launch(processes, render(c.project, c.mel.empty() ? "" : "--mel '" + c.mel + "'", c.project + "/" + c.scene));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.project);
        Process& process = processes[i];
        const int exitCode = process.finish();
        EXPECT_TRUE(readFile(tempPath(c.project + "/" + c.scene)) == scene);
        if (c.refused.empty()) {
            EXPECT_EQ(exitCode, 0) << process.output;
            EXPECT_EQ(readPicture(tempPath(c.project + "/" + c.other)).width, 32u);
            continue;
        }
        EXPECT_EQ(exitCode, 1) << process.output;
        EXPECT_THAT(process.output,
                    HasSubstr("Error: Vantor: Error writing image \"" + tempPath(c.project + "/" + c.refused) +
                              "\": it is the scene being rendered\n"));
        Strings files = filesBelow(tempPath(c.project));
        std::erase(files, c.scene);
        std::erase(files, "workspace.mel");
        EXPECT_THAT(files, IsEmpty());
    }
}

// A batch render empties the backup folder of its files, but never of the scene it renders, however the folder leads to
// it, nor of the user's own file beside a copy "shot__4711" that it renders; it says so once for each. Its folders
// stay, and so does a link, which is no file of its own.
TEST_F(RenderProgram, EmptiesTheBackupFolderOfFilesButNeverOfTheScene)
{
    const struct {
        std::string project, scene, images; // the scene and the images folder, in the project
        Strings kept;                       // what stays in the backup folder besides its folder "kept"
        Strings told;                       // the files of the scene told of, there
        std::string link = "", linked = ""; // a link made in the project, and where it leads
        bool isHardLink = false;
    } cases[] = {
        {"inside", "images/render_backups/shot.ma", "images", {"shot.ma"}, {"shot.ma"}},
        {"here", "render_backups/shot.ma", ".", {"shot.ma"}, {"shot.ma"}},
        {"linked", "scenes/shot.ma", "images", {"shot.ma"}, {"shot.ma"}, "images/render_backups", "../scenes"},
        {"symlink",
         "scenes/shot.ma",
         "images",
         {"shot.ma"},
         {},
         "images/render_backups/shot.ma",
         "../../scenes/shot.ma"},
        {"hardlink",
         "scenes/shot.ma",
         "images",
         {"shot.ma"},
         {"shot.ma"},
         "images/render_backups/shot.ma",
         "scenes/shot.ma",
         true},
        {"copy",
         "images/render_backups/shot__4711.ma",
         "images",
         {"shot.ma", "shot__4711.ma"},
         {"shot.ma", "shot__4711.ma"},
         "images/render_backups/shot.ma"},
    };
    const std::string scene = readFile(tempPath("take.ma"));
    std::vector<Process> processes;
    for (const auto& c : cases) {
        writeFile(c.project + "/" + c.scene, scene);
        if (c.images != "images")
            writeFile(c.project + "/workspace.mel", "workspace -fr \"images\" \"" + c.images + "\";");
        const std::string link = tempPath(c.project + "/" + c.link);
        std::filesystem::create_directories(std::filesystem::path(link).parent_path());
        if (c.isHardLink)
            std::filesystem::create_hard_link(tempPath(c.project + "/" + c.linked), link);
        else if (!c.linked.empty())
            std::filesystem::create_symlink(c.linked, link);
        else if (!c.link.empty())
            writeFile(c.project + "/" + c.link, scene);
        writeFile(c.project + "/" + c.images + "/render_backups/old.png", "");
        writeFile(c.project + "/" + c.images + "/render_backups/kept/old.png", "");
        launch(processes, render(c.project, "--start 1 --end 1", c.project + "/" + c.scene));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.project);
        Process& process = processes[i];
        EXPECT_EQ(process.finish(), 0) << process.output;
        EXPECT_TRUE(readFile(tempPath(c.project + "/" + c.scene)) == scene);
        const std::string backups = tempPath(c.project + "/" + c.images + "/render_backups");
        Strings left, kept = c.kept;
        for (const auto& entry : std::filesystem::directory_iterator(backups))
            left.push_back(entry.path().filename());
        kept.push_back("kept");
        std::ranges::sort(left);
        std::ranges::sort(kept);
        EXPECT_EQ(left, kept);
        EXPECT_THAT(filesBelow(backups + "/kept"), ElementsAre("old.png"));
        const std::regex warning("Vantor: the scene \"([^\"]*)\" lies in the backup folder and is kept");
        Strings told;
        for (auto match = std::sregex_iterator(process.output.begin(), process.output.end(), warning);
             match != std::sregex_iterator(); ++match)
            told.push_back((*match)[1]);
        Strings expected;
        for (const std::string& file : c.told)
            expected.push_back(backups + "/" + file);
        EXPECT_THAT(told, UnorderedElementsAreArray(expected)) << process.output;
    }
}

TEST_F(RenderProgram, WarnsOnceOfWhatEveryFrameLacks)
{
    Process process = render("project", "--layer masterLayer --start 1 --end 2");
    EXPECT_EQ(process.finish(), 0) << process.output;
    EXPECT_THAT(process.output,
                AllOf(HasSubstr("no environment"), Not(ContainsRegex("no environment.*no environment"))));
}

TEST_F(RenderProgram, FailsWithAReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"--camera nothing", "no camera named nothing"},
        {"--camera defaultRenderLayer", "no camera named defaultRenderLayer"},
        {"--mel 'setAttr shot.renderable 0'", "renderable cameras"},
        {"--start 1 --end inf", "frame numbers"},
        {"--start 1 --end 2 --mel 'setAttr defaultRenderGlobals.startFrame 3'", "No image"},
        {"--layer nothing", "nothing"},
        {"--start 2 --end 1", "after --end"},
        {"--size 16385x2", "stopped rendering"},
        {"--size 16x0", "--size"},
        {"--mel 'error broken'", "broken"},
        {"--mel 'setAttr defaultRenderGlobals.imageFormat 23'", "avi"},
    };
    for (const auto& [options, reason] : cases) {
        Process process = render("project", options);
        EXPECT_GT(process.finish(), 0) << options;
        EXPECT_THAT(process.output, AllOf(HasSubstr(reason), Not(ContainsRegex("Error.*Error|renderActions"))));
    }
    EXPECT_THAT(imageFiles(), IsEmpty());
}

TEST_F(RenderProgram, CtrlCStopsItAndLeavesWholeFrames)
{
    Process process = render("project", "--start 1 --end 100000", "take.ma", kSignalBound);
    for (std::string line = " "; !line.empty() && line.find("take.01.png") == std::string::npos;)
        line = process.readLine();
    process.interrupt();
    EXPECT_EQ(process.finish(), 130) << process.output;
    EXPECT_THAT(process.output, AllOf(HasSubstr("interrupted"), Not(HasSubstr("Error"))));
    ASSERT_THAT(imageFiles(), Not(IsEmpty()));
    for (const std::string& file : imageFiles())
        EXPECT_EQ(readPicture(imagePath(file)).width, 32u);
}

// Moving a file aside asks only whether its folder may be written. What the user could not overwrite stays as it is,
// and the frame fails as any frame fails that cannot be written. What the user could overwrite keeps its group and
// permissions, as writing over it would have kept them.
TEST_F(RenderProgram, AnEarlierImageIsReplacedOnlyWhereTheUserMayWriteItAndKeepsItsGroup)
{
    mel("createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1;"
        "connectAttr passes.outPasses vantorSettings.Passes; file -save");
    const std::optional<uid_t> anotherUser = renderAsAUser();
    Process first = render("project", "");
    ASSERT_EQ(first.finish(), 0) << first.output;
    const Strings frame{"take.png", "take_DiffuseFilterInfo.png"};
    ASSERT_EQ(imageFiles(), frame);

    const std::string guarded = imagePath(frame[1]);
    struct stat found = {};
    ASSERT_EQ(stat(guarded.c_str(), &found), 0);
    const group* users = getgrnam("users");
    const struct {
        const char* what;
        mode_t mode;
        std::optional<uid_t> owner;
        std::optional<gid_t> group;
        bool mayWrite = false;
    } cases[] = {
        {"a file that its user made read-only", 0444, found.st_uid, found.st_gid},
        {"a file of another user", 0644, anotherUser, found.st_gid},
        // Last, since it is replaced.
        {"a file of another user that a group of the user's may write", 0664, anotherUser,
         users ? std::optional(users->gr_gid) : std::nullopt, true},
    };
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.owner || !c.group) {
            skipped += std::string(c.what) +
                       (c.owner ? ": there is no group \"users\"; " : ": only root can give a file away; ");
            continue;
        }
        ASSERT_EQ(chown(guarded.c_str(), *c.owner, *c.group), 0);
        ASSERT_EQ(chmod(guarded.c_str(), c.mode), 0);
        Process again = render("project", "--size 16x12");
        const std::string told = "Vantor: Error writing image \"" + guarded + "\": Permission denied";
        if (c.mayWrite) {
            EXPECT_EQ(again.finish(), 0) << again.output;
        } else {
            EXPECT_EQ(again.finish(), 1) << again.output;
            EXPECT_THAT(again.output, HasSubstr(told));
        }
        EXPECT_EQ(imageFiles(), frame);
        for (const std::string& file : frame)
            EXPECT_EQ(readPicture(imagePath(file)).width, c.mayWrite ? 16u : 32u) << file;
        struct stat after = {};
        ASSERT_EQ(stat(guarded.c_str(), &after), 0);
        EXPECT_EQ(std::pair(after.st_mode & 07777, after.st_gid), std::pair(c.mode, *c.group));
        if (!c.mayWrite) {
            EXPECT_EQ(after.st_uid, *c.owner);
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << "Not tried: " << skipped;
}

// The first signal stops the render after the frame, the second ends the program, but only once the frame is in place
// and told of.
TEST_F(RenderProgram, ASignalToEndWhileAFrameIsWrittenLeavesTheFrameWholeAndToldOf)
{
    endWhileAFrameIsWritten({SIGTERM, SIGTERM});
}

// So does any other signal that ends a program, such as a farm's limit of processor time.
TEST_F(RenderProgram, ALimitOfProcessorTimeReachedWhileAFrameIsWrittenLeavesTheFrameWholeAndToldOf)
{
    endWhileAFrameIsWritten({SIGXCPU});
}

} // namespace
