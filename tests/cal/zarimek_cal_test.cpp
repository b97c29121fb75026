// zarimek-cal run as a program: its argument errors, the terminal form with
// and without colour, and every JSON line of 1870..2019 against the
// independent calendar.
#include "independent_calendar.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A status of -1 means that the program did not exit by itself, for example when a signal ended
// it, or that it was never started.
struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes over fd: reads it to its end and closes it, so a caller must not use it again.
std::string drain(int fd) {
    std::string text;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // 0 is the end of a pipe, reached once every write end is closed; a negative result is an
        // error, which is how a pseudo-terminal ends.
        if (n <= 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// In the child: zarimek-cal with `args` (its path first), NO_COLOR set when
// asked and cleared otherwise.  Never returns.
[[noreturn]] void exec_zarimek_cal(std::vector<std::string>& args, bool no_color) {
    ::setenv("TERM", "xterm", 1); // TERM=dumb would turn colour off
    for (const char* locale : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        ::unsetenv(locale); // the text views in UTF-8
    }
    // Clearing matters as much as setting: a NO_COLOR inherited from the test's own environment
    // would make the colour checks fail.
    if (no_color) {
        ::setenv("NO_COLOR", "1", 1);
    } else {
        ::unsetenv("NO_COLOR");
    }
    // The pointers lead into the strings of args, which must stay unchanged until execv; execv
    // wants char*, so args is not const.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Runs zarimek-cal with pipes for both outputs; NO_COLOR set when asked.
run_result run(std::vector<std::string> args, bool no_color = false) {
    // args is a copy, so the caller's list stays as it was. The program's path becomes argv[0],
    // which exec_zarimek_cal also passes to execv as the file to run.
    args.insert(args.begin(), ZARIMEK_CAL);
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out_pipe[1], STDOUT_FILENO);
        ::dup2(err_pipe[1], STDERR_FILENO);
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        // If execv fails, the child ends with status 127, which the callers' status checks then
        // report.
        exec_zarimek_cal(args, no_color);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    // The parent has to give up its write ends first; while it held them, drain would wait for an
    // end that never comes.
    run_result r;
    r.out = drain(out_pipe[0]);
    r.err = drain(err_pipe[0]);
    // Waiting comes after draining: a child with more output than a pipe holds blocks until it is
    // read, so waiting first could hang both sides.
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs zarimek-cal on a pseudo-terminal: what a user at a terminal sees.
std::string run_on_terminal(std::vector<std::string> args, bool no_color) {
    args.insert(args.begin(), ZARIMEK_CAL);
    int master = -1;
    // The child's stdin, stdout and stderr are all the terminal, so anything written to stderr
    // lands in the same text.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        exec_zarimek_cal(args, no_color);
    }
    const std::string text = drain(master); // ends with EIO when the child is gone
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Only the text is returned, so success is checked here rather than by the caller.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

struct bad_arguments {
    std::vector<std::string> args;
    // The quotes are part of the text looked for, so "0" cannot match a digit inside another
    // number. For a range that runs backwards it is the end month as a pair: 1950 1 comes before
    // 1950 12.
    const char* names; // the argument the error line must name
};

TEST(ZarimekCal, BadArgumentsGetOneLineUsageAndExitTwo) {
    const bad_arguments cases[] = {
        {{"abc", "5"}, "\"abc\""},
        {{"2019", "five"}, "\"five\""},
        {{"2019", "13"}, "\"13\""},
        {{"2019", "0"}, "\"0\""},
        {{"0", "5"}, "\"0\""},
        {{"10000", "1"}, "\"10000\""},
        {{"99999999999999999999", "1"}, "\"99999999999999999999\""},
        {{"2019", "5x"}, "\"5x\""},
        {{"--json", "2019", "5", "2019", "13"}, "\"13\""},
        {{"2019", "5", "extra"}, "\"extra\""},
        {{"--json", "1950", "1", "1951", "1", "1952"}, "\"1952\""},
        {{"--json", "1950", "1", "1950", "13"}, "\"13\""},
        {{"--json", "1950", "12", "1950", "1"}, "\"1950 1\""},
        {{"--json", "1950", "1", "1950", "2", "x"}, "\"x\""},
        {{"--colour"}, "\"--colour\""},
    };
    for (const bad_arguments& c : cases) {
        const run_result r = run(c.args);
        std::string shown;
        for (const std::string& a : c.args) {
            shown += a + " ";
        }
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        std::istringstream lines(r.err);
        std::string error;
        std::string usage;
        std::string rest;
        std::getline(lines, error);
        std::getline(lines, usage);
        // A third line, even an empty one, would make getline succeed, so this holds stderr to
        // exactly the error and the usage.
        EXPECT_FALSE(std::getline(lines, rest)) << shown;
        EXPECT_TRUE(error.starts_with("zarimek-cal: ")) << shown << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << shown << error;
        EXPECT_TRUE(usage.starts_with("usage: zarimek-cal")) << shown << usage;
    }
}

TEST(ZarimekCal, TerminalFormShowsBothCalendars) {
    const run_result piped = run({"--rules=classic", "2019", "5"});
    ASSERT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out.find('\x1b'), std::string::npos); // no colour into a pipe
    // The rokuyo row of 5..11 May (4/1 .. 4/7) and the old-calendar title.
    EXPECT_NE(piped.out.find("仏滅   大安   赤口   先勝   友引   先負   仏滅"), std::string::npos)
        << piped.out;
    EXPECT_NE(piped.out.find("  旧  弥生"), std::string::npos) << piped.out;
    EXPECT_NE(piped.out.find(" 壱     弐     参     四     五     六     七"), std::string::npos)
        << piped.out;

    const std::string coloured = run_on_terminal({"--rules=classic", "2019", "5"}, false);
    EXPECT_NE(coloured.find("\x1b[31m ５ "), std::string::npos); // Sunday and a holiday: red
    EXPECT_NE(coloured.find("\x1b[31m ３ "), std::string::npos); // Friday 3 May, a holiday
    EXPECT_NE(coloured.find("\x1b[34m ４ "), std::string::npos); // Saturday: blue
    EXPECT_EQ(coloured.find("\x1b[31m ６ "), std::string::npos); // a Monday stays plain
    // NO_COLOR wins even on a terminal: no escape character is left at all.
    EXPECT_EQ(run_on_terminal({"--rules=classic", "2019", "5"}, true).find('\x1b'),
              std::string::npos);
}

TEST(ZarimekCal, WithoutArgumentsTheCurrentMonth) {
    const run_result r = run({});
    ASSERT_EQ(r.status, 0);
    const std::time_t now = std::time(nullptr);
    // The child inherits the same time zone, so both sides mean the same local month. tm_year
    // counts from 1900 and tm_mon from 0: 126 and 11 stand for 2026 and month 12.
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_NE(r.out.find(std::to_string(local.tm_year + 1900) + "年"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(independent::month_label(local.tm_mon + 1)), std::string::npos) << r.out;
}

// Builds seven arrays of six cells, with a comma before each but the first. Texts go in unescaped,
// which is right as long as none holds a quote or a backslash.
std::string expected_cells(const independent::month_view& view) {
    std::string out = "\"cells\":[";
    for (std::size_t i = 0; i < 7; ++i) {
        out += i ? ",[" : "[";
        for (std::size_t j = 0; j < 6; ++j) {
            const independent::cell& c = view.cells[i][j];
            out += (j ? ",{\"upper\":\"" : "{\"upper\":\"") + c.upper + "\",\"lower\":\"" +
                   c.lower + "\",\"color\":" + std::to_string(c.color) + "}";
        }
        out += "]";
    }
    return out + "]";
}

// The result is compared as a whole string, so key order and the absence of spaces are part of
// what is checked. Only kyureki has a sign.
std::string expected_json(const independent::new_moon_table& table, int y, int m) {
    const independent::month_view r = independent::rokuyo_view(table, y, m);
    const independent::month_view k = independent::kyureki_view(table, y, m);
    return "{\"year\":" + std::to_string(y) + ",\"month\":" + std::to_string(m) +
           ",\"rokuyo\":{\"title\":\"" + r.title + "\"," + expected_cells(r) +
           "},\"kyureki\":{\"sign\":\"" + k.sign + "\",\"title\":\"" + k.title + "\"," +
           expected_cells(k) + "}}";
}

TEST(ZarimekCal, JsonOfEveryMonthOfTheTableMatchesTheIndependentCalendar) {
    // The name is relative, so the test must run in the directory that holds d.dat.
    const independent::new_moon_table table = independent::read_ddat("d.dat");
    ASSERT_FALSE(table.days.empty()) << "d.dat not readable";
    const run_result r = run({"--rules=classic", "--json", "1870", "1", "2019", "12"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    // Every mismatch is counted, but only the first five are printed in full; one run covers 150
    // years of 12 months, 1800 lines.
    int mismatches = 0;
    for (int y = 1870; y <= 2019; ++y) {
        for (int m = 1; m <= 12; ++m) {
            ASSERT_TRUE(std::getline(lines, line)) << "no line for " << y << "-" << m;
            if (line != expected_json(table, y, m) && ++mismatches <= 5) {
                ADD_FAILURE() << y << "-" << m << "\n got  " << line << "\n want "
                              << expected_json(table, y, m);
            }
        }
    }
    EXPECT_FALSE(std::getline(lines, line)) << "more lines than months";
    EXPECT_EQ(mismatches, 0);
}

// (A month of no dated day is refused; 1870-01 is before the table's first
// day, 1870-02-01, in a year it dates.)
TEST(ZarimekCal, JsonOutsideTheTableHasBlankLowerTexts) {
    const run_result r = run({"--rules=classic", "--json", "1870", "1"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"kyureki\":{\"sign\":\"    \",\"title\":\"    \""), std::string::npos);
    // 赤口 is one of the rokuyo names, so finding it would mean that a day had been given a lower
    // text.
    EXPECT_EQ(r.out.find("赤口"), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

} // namespace
