// The built rectangle-demo run as a process: what it writes, where its output goes, what it reads,
// and how it reports output that is lost. The program is RECTANGLE_DEMO_PROGRAM where that
// variable is set (a faulty program, the installed one), the one built beside these tests where
// not.
#include "support/child_process.hpp"
#include "support/test_limits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr bool sanitized = RECTANGLE_DEMO_SANITIZED != 0;
constexpr const char* expectedTranscriptFile = RECTANGLE_DEMO_EXPECTED_TRANSCRIPT;

std::string programUnderTest() {
    return environmentVariable("RECTANGLE_DEMO_PROGRAM").value_or(RECTANGLE_DEMO_PATH);
}

// The transcript with this system's line ends, as a text stream writes it: CRLF in Windows' C
// runtime.
std::string expectedTranscript() {
    const std::ifstream file{expectedTranscriptFile, std::ios::binary};
    std::ostringstream read;
    read << file.rdbuf();
    std::string lines = read.str();
#ifdef _WIN32
    for (std::size_t end = lines.find('\n'); end != std::string::npos;
         end = lines.find('\n', end + 2)) {
        lines.insert(end, 1, '\r');
    }
#endif
    return lines;
}

// The first `count` lines of the transcript.
std::string firstLines(std::size_t count) {
    const std::string transcript = expectedTranscript();
    std::size_t end = 0;
    for (std::size_t line = 0; line < count; ++line) {
        end = transcript.find('\n', end) + 1;
    }
    return transcript.substr(0, end);
}

std::string describe(const ChildRun& run) {
    std::ostringstream said;
    switch (run.ending) {
    case ChildRun::Ending::exited:
        said << "it exited with status " << run.status;
        break;
    case ChildRun::Ending::signalled:
        said << "it was ended by signal " << run.status;
        break;
    case ChildRun::Ending::timedOut:
        said << "it did not finish within " << childLimit.count() << " s and was stopped";
        break;
    }
    said << ", and wrote on standard error " << testing::PrintToString(run.error);
    return said.str();
}

// What most likely went wrong where the program runs on with its standard input open.
constexpr std::string_view waitsForInput =
    "its standard input is a pipe that stays open and empty: does it wait for a key or a line "
    "(std::cin.get(), say)?";

bool exitedWith(const ChildRun& run, int status) {
    return run.ending == ChildRun::Ending::exited && run.status == status;
}

// Each test runs the program, as its launch asks; where this system cannot set that launch up, the
// test is Skipped with the reason. A run that a sanitizer stops at a fault fails the test with the
// sanitizer's report; one that does not end by itself, or that a signal ends where the test
// expects none, fails it saying what most likely went wrong. Either is the test's one report: what
// the program wrote before it says nothing more.
class ProgramRun : public testing::Test {
protected:
    std::optional<ChildRun> run(Launch launch, std::optional<int> signalExpected = std::nullopt) {
        if (launch.program.empty()) {
            launch.program = programUnderTest();
        }
        ChildRun ran;
        try {
            ran = runChild(launch, childLimit);
        } catch (const CannotSetUp& lacking) {
            notSetUp_ = lacking.what();
            return std::nullopt;
        }
        if (sanitized && exitedWith(ran, sanitizerExit)) {
            // Its report up to the map of the shadow memory, which is for the sanitizer's own
            // developers.
            const std::string report = ran.error.substr(0, ran.error.find("Shadow bytes around"));
            ADD_FAILURE() << "A sanitizer stopped rectangle-demo at a fault of its memory or of "
                             "undefined behaviour (a dangling pointer, say), which it names "
                             "first, with the line of the source where it happened:\n"
                          << report;
            return std::nullopt;
        }
        if (ran.ending == ChildRun::Ending::timedOut) {
            ADD_FAILURE() << "rectangle-demo did not finish within " << childLimit.count()
                          << " s and was stopped: "
                          << (launch.input == InputFrom::openPipe ? waitsForInput : runawayHint);
            return std::nullopt;
        }
        if (ran.ending == ChildRun::Ending::signalled && ran.status != signalExpected) {
            ADD_FAILURE() << "rectangle-demo was ended by signal " << ran.status << ": "
                          << crashHint;
            return std::nullopt;
        }
        return ran;
    }

    // After a run() that gave nothing: the test is Skipped where the launch could not be set up
    // here, and simply ends where the run has failed it already.
    void skipUnlessFailed() {
        if (!HasFailure()) {
            GTEST_SKIP() << notSetUp_;
        }
    }

    // Output that is lost, anywhere in the transcript, is reported in one line on standard error,
    // and the program fails.
    static void expectReportedLoss(const ChildRun& run, const std::string& lost) {
        const std::string_view error{run.error};
        const bool oneLine = error.starts_with("rectangle-demo: ") && error.ends_with('\n') &&
                             error.find('\n') == error.size() - 1;
        EXPECT_TRUE(exitedWith(run, 1) && oneLine)
            << lost << ". Output that is lost, anywhere in the transcript, rectangle-demo must "
            << "report in one line \"rectangle-demo: ...\" on standard error, and exit with "
            << "status 1. But " << describe(run);
    }

    [[nodiscard]] const std::string& notSetUp() const { return notSetUp_; }

    // A file of this test's own, in GoogleTest's folder for them: none that an earlier run left,
    // and removed when the test ends.
    std::string fileOfThisTest(const std::string& suffix) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string{test->name()} + suffix;
        for (char& character : name) { // a parameterised test's name has slashes
            character = character == '/' ? '-' : character;
        }
        files_.push_back(testing::TempDir() + "rectangle-demo-" + name);
        std::filesystem::remove(files_.back());
        return files_.back();
    }

    void TearDown() override {
        for (const std::string& file : files_) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }

private:
    std::string notSetUp_;
    std::vector<std::string> files_;
};

// What a run writes, and that it ends: these two run first, and every other case waits for them.
using Transcript = ProgramRun;

TEST_F(Transcript, EndsByItself) {
    if (!run({})) {
        skipUnlessFailed();
    }
}

TEST_F(Transcript, IsWrittenWholeWithStatusZero) {
    const auto written = run({});
    if (!written) {
        skipUnlessFailed();
        return;
    }
    EXPECT_EQ(expectedTranscript(), written->output)
        << "rectangle-demo's transcript differs from the expected one. The pattern's own tests "
           "passed, so the classes write their lines as they must: what differs comes from what "
           "app/main.cpp makes and draws. If you changed it on purpose (other values, say), make "
           "tests/program_output/expected_transcript.txt the lines written above; if not, put it "
           "back (git checkout -- app/main.cpp).";
    EXPECT_TRUE(exitedWith(*written, 0) && written->error.empty())
        << "rectangle-demo wrote its transcript, but " << describe(*written);
}

// It takes no input: nothing it is given changes what it does.
using Input = ProgramRun;

void expectSameRun(const ChildRun& plain, const ChildRun& given, const std::string& what) {
    EXPECT_TRUE(plain.output == given.output && plain.error == given.error &&
                plain.ending == given.ending && plain.status == given.status)
        << what << " changes what rectangle-demo does, though it reads none.\n  Without: "
        << testing::PrintToString(plain.output) << "; " << describe(plain)
        << "\n  With: " << testing::PrintToString(given.output) << "; " << describe(given);
}

TEST_F(Input, ArgumentsAreIgnored) {
    // The odd ones, then many that a program could take for options or for the values.
    Launch withArguments{.arguments = {"--help", "-v", "", "120 200 60 40", R"(a\")"}};
    constexpr int many = 100;
    for (int index = 1; index <= many; ++index) {
        const std::string number = std::to_string(index);
        withArguments.arguments.insert(withArguments.arguments.end(),
                                       {"--width=" + number, "-h", number, "--", "x y " + number});
    }
    const auto plain = run({});
    const auto given = run(withArguments);
    if (!plain || !given) {
        skipUnlessFailed();
        return;
    }
    expectSameRun(*plain, *given, "Giving it arguments");
}

TEST_F(Input, EnvironmentIsIgnored) {
    // Those that the C++ runtime or an option parser could read, then many that a program might.
    Launch withVariables{.environment = std::vector<std::string>{
                             "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
                             "POSIXLY_CORRECT=1", "TERM=dumb", "COLUMNS=20", "TZ=UTC"}};
    constexpr int many = 300;
    for (int index = 1; index <= many; ++index) {
        const std::string number = std::to_string(index);
        std::vector<std::string>& variables = *withVariables.environment;
        variables.push_back(std::string{"RECTANGLE_"}.append(number).append("=120,200,60,40"));
        variables.push_back(std::string{"WIDTH"}.append(number).append("=").append(number));
        variables.push_back(std::string{"X"}.append(number).append("=-").append(number));
    }
    const auto plain = run({.environment = std::vector<std::string>{}});
    const auto given = run(withVariables);
    if (!plain || !given) {
        skipUnlessFailed();
        return;
    }
    expectSameRun(*plain, *given, "Setting environment variables");
}

TEST_F(Input, StandardInputThatStaysOpenIsNeverWaitedFor) {
    const auto waiting = run({.input = InputFrom::openPipe});
    const auto plain = run({});
    if (!waiting || !plain) {
        skipUnlessFailed();
        return;
    }
    expectSameRun(*plain, *waiting, "A standard input that stays open");
}

// What a traced run opened, and whether it read its standard input, strace's trace read so.
std::set<std::string> openedIn(const std::string& trace) {
    std::set<std::string> did;
    std::ifstream file{trace};
    for (std::string call; std::getline(file, call);) {
        const std::string_view name{call.data(), std::min(call.find('('), call.size())};
        const std::size_t pathStart = call.find('"') + 1;
        const std::size_t pathEnd = call.find('"', pathStart);
        if ((name == "open" || name == "openat" || name == "openat2" || name == "creat") &&
            pathStart != 0 && pathEnd != std::string::npos) {
            did.insert("opened " + call.substr(pathStart, pathEnd - pathStart));
        } else if (call.starts_with("read(0,")) {
            did.insert("read its standard input");
        }
    }
    return did;
}

// It opens no file and reads no standard input beyond what the C++ runtime does for cxx-floor, a
// program that only writes the four lines.
TEST_F(Input, NoFileIsOpened) {
#ifndef __linux__
    GTEST_SKIP() << "needs Linux's strace, to see the files that a program opens";
#endif
    if (sanitized) {
        GTEST_SKIP() << "a sanitizer is built in, and LeakSanitizer does not run under strace";
    }
    const std::string strace = RECTANGLE_DEMO_STRACE;
    if (strace.empty()) {
        GTEST_SKIP() << "needs strace (Debian, Ubuntu: strace), to see the files a program opens";
    }
    const auto traced = [&](const std::string& program, const std::string& trace) {
        // In a locale that exists, so that reading one would show.
        return run({.program = strace,
                    .arguments = {"-qq", "-e", "trace=/^(open|openat|openat2|creat|read)$", "-o",
                                  trace, program},
                    .environment = std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"}});
    };
    const std::string floorTrace = fileOfThisTest(".floor");
    const auto floor = traced(RECTANGLE_DEMO_CXX_FLOOR, floorTrace);
    if (!floor || !exitedWith(*floor, 0)) {
        GTEST_SKIP() << "strace could not trace a program here: "
                     << (floor ? floor->error : notSetUp());
    }
    const std::string demoTrace = fileOfThisTest(".demo");
    const auto demo = traced(programUnderTest(), demoTrace);
    ASSERT_TRUE(demo && exitedWith(*demo, 0)) << "Traced, rectangle-demo failed";
    std::vector<std::string> beyond;
    const std::set<std::string> floorDid = openedIn(floorTrace);
    for (const std::string& did : openedIn(demoTrace)) { // libc++ 14 has no std::ranges algorithms
        if (!floorDid.contains(did)) {
            beyond.push_back(did);
        }
    }
    EXPECT_TRUE(beyond.empty())
        << "rectangle-demo takes no input: it opens no file and reads no standard input beyond "
           "what the C++ runtime does for a program that only writes its four lines. But it also "
        << testing::PrintToString(beyond)
        << ". A locale (std::setlocale, std::locale(\"\")) opens the locale's files, and std::cin "
           "reads standard input.";
}

// How its lines reach their reader: each flushed at its end, whatever the output is.
using Writes = ProgramRun;

// Read from a Linux socket that keeps each write apart: no write holds more than one line.
TEST_F(Writes, EachLineIsFlushedAtItsEnd) {
    const auto read = run({.output = OutputTo::separateWrites});
    if (!read) {
        skipUnlessFailed();
        return;
    }
    for (const std::string& write : read->writes) {
        EXPECT_EQ(write.find('\n'), write.rfind('\n'))
            << "Each line is flushed when it ends, so that it reaches its reader before the next "
               "one starts; but one write held "
            << testing::PrintToString(write)
            << ". The first of them was not flushed: '\\n' ends a line, std::endl ends it and "
               "flushes it.";
    }
    std::string joined;
    for (const std::string& write : read->writes) {
        joined += write;
    }
    EXPECT_EQ(expectedTranscript(), joined) << "Read one write at a time: " << describe(*read);
}

TEST_F(Writes, EachWriteIsAWholeLine) {
    const auto read = run({.output = OutputTo::separateWrites});
    if (!read) {
        skipUnlessFailed();
        return;
    }
    for (const std::string& write : read->writes) {
        EXPECT_TRUE(write.ends_with('\n'))
            << "Each line reaches its reader whole, in one write; but one write was only "
            << testing::PrintToString(write)
            << ". A line is flushed once, at its end, by std::endl: a std::flush before that sends "
               "the line's start on its own.";
    }
}

// On a terminal it writes the transcript alone, byte for byte, as on a pipe or in a file.
TEST_F(Writes, ATerminalGetsTheSameBytes) {
    const auto shown = run({.output = OutputTo::terminal});
    if (!shown) {
        skipUnlessFailed();
        return;
    }
    EXPECT_EQ(expectedTranscript(), shown->output)
        << "Nothing of the program's depends on where its output goes: no colour, no other line.";
    EXPECT_TRUE(exitedWith(*shown, 0)) << "On a terminal, " << describe(*shown);
}

// Output that cannot be written is reported, never passed off as success.
using LostOutput = ProgramRun;

// Standard output closed (POSIX), or a null handle (Windows).
TEST_F(LostOutput, NoStandardOutputIsReported) {
    const auto lost = run({.output = OutputTo::none});
    if (!lost) {
        skipUnlessFailed();
        return;
    }
    expectReportedLoss(*lost, "With no standard output, the whole transcript was lost");
}

TEST_F(LostOutput, AFullDeviceIsReported) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full, on which every write fails";
    }
    const auto full = run({.output = OutputTo::file, .outputFile = "/dev/full"});
    if (!full) {
        skipUnlessFailed();
        return;
    }
    expectReportedLoss(*full, "On /dev/full, every write failed");
}

// Its output a file with room for the first lines only: the lines after them are lost.
struct RoomCase {
    const char* name;
    std::size_t linesWithRoom;
    const char* lost;
};

class LostLines : public ProgramRun, public testing::WithParamInterface<RoomCase> {};

TEST_P(LostLines, AreReported) {
    const RoomCase& room = GetParam();
    const std::uintmax_t bytes = firstLines(room.linesWithRoom).size();
    const auto limited = run(
        {.output = OutputTo::file, .outputFile = fileOfThisTest(".out"), .fileSizeLimit = bytes});
    if (!limited) {
        skipUnlessFailed();
        return;
    }
    expectReportedLoss(*limited, "Its output went to a file with room for " +
                                     std::to_string(bytes) + " bytes only: " + room.lost);
}

// The last line alone is lost at its own flush, which sets the stream's badbit and nothing else.
INSTANTIATE_TEST_SUITE_P(
    LostOutput, LostLines,
    testing::Values(RoomCase{"DrawLines", 2, "lines 3 and 4, the draw's, were lost"},
                    RoomCase{"LastLine", 3, "line 4, oldDraw's, was lost"}),
    [](const testing::TestParamInfo<RoomCase>& room) { return std::string{room.param.name}; });

// A pipe whose reader has gone before it starts. With SIGPIPE at its default, its first write ends
// it by SIGPIPE, with nothing on standard error, as a pipeline (rectangle-demo | head -1) expects;
// where there is no SIGPIPE (Windows), it is a loss like any other.
TEST_F(LostOutput, AReaderGoneEndsItBySigpipeOrIsReported) {
    const auto lost = run({.output = OutputTo::readerGone}, pipeSignal());
    if (!lost) {
        skipUnlessFailed();
        return;
    }
    const std::optional<int> sigpipe = pipeSignal();
    if (!sigpipe) {
        expectReportedLoss(*lost, "Its reader gone, the whole transcript was lost");
        return;
    }
    EXPECT_TRUE(lost->ending == ChildRun::Ending::signalled && lost->status == *sigpipe &&
                lost->error.empty())
        << "Its reader gone and SIGPIPE at its default, rectangle-demo's first write must end it "
           "by SIGPIPE, with nothing on standard error. But "
        << describe(*lost) << ". A program that ignores SIGPIPE, or catches it, goes on writing "
        << "to no one.";
}

// Started with SIGPIPE ignored, as some shells and supervisors start their children, it keeps that
// disposition, so that each write fails, and is reported.
TEST_F(LostOutput, AReaderGoneWithSigpipeIgnoredIsReported) {
    // A SIGPIPE that ends it is this test's own failure, told below.
    const auto lost = run({.output = OutputTo::readerGone, .sigpipeIgnored = true}, pipeSignal());
    if (!lost) {
        skipUnlessFailed();
        return;
    }
    EXPECT_NE(lost->ending, ChildRun::Ending::signalled)
        << "Started with SIGPIPE ignored, rectangle-demo was ended by a signal: it set SIGPIPE "
           "back to its default. It keeps the disposition it was started with.";
    expectReportedLoss(*lost,
                       "Its reader gone, and SIGPIPE ignored, the whole transcript was lost");
}

} // namespace
