// zrc run on faulty scripts: where it says the fault is, and that it fails
// without writing anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one zrc process left behind for a test to judge. exit_code is its exit status, or -1 when
// it did not end by a normal exit, a value that matches neither the 0 nor the 1 the tests expect.
// errors is the whole of its standard error.
struct zrc_run {
    int exit_code;
    std::string errors;
};

// Gives each test a folder of its own, in which write() places the inputs and run_zrc() runs the
// compiler on them. Within a test the folder is shared, so what one run leaves there is still seen
// by the next.
class ZrcErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps the tests of one process apart and the process id keeps processes
        // running side by side apart.
        dir_ = fs::path(::testing::TempDir()) /
               (std::string("zrc_") + test->name() + "_" + std::to_string(::getpid()));
        // A process id can come round again, so a folder left by a run that never reached TearDown
        // is emptied first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes a file below the test's folder, replacing one of that name, and returns its full
    // path. A subfolder in `name` has to exist already.
    fs::path write(const std::string& name, const std::string& contents) const {
        const fs::path p = dir_ / name;
        // Binary mode passes bytes such as 0xFF unchanged. The stream is a temporary, so the file
        // is flushed and closed at the end of this statement, before zrc can read it.
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }

    // Runs zrc through the shell and waits for it. The paths stand in single quotes, so spaces in
    // them do no harm, but they must not hold a single quote themselves. Each run overwrites
    // stderr.txt.
    zrc_run run_zrc(const fs::path& script, const fs::path& output) const {
        const fs::path err = dir_ / "stderr.txt";
        const std::string command = std::string("'") + ZRC_EXE + "' '" + script.string() +
                                    "' -o '" + output.string() + "' 2>'" + err.string() + "'";
        // system() returns a wait status, not the exit code: it has to be taken apart with the
        // macros below.
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    }

    fs::path dir_;
};

struct test_case {
    const char* what;
    const char* script;
    int line;
    // Both numbers count from 1, and the column is that of the token's first character. In the
    // first case "STYLE WS_POPUP | " fills columns 1 to 17, so WS_FOO is at 18. In the second,
    // 日付入力 takes 4 columns for its 12 bytes, so junk is at 22 and not at 30.
    int column;
    const char* message; // a part of the message
};

// Columns count characters: the Japanese texts before a fault are one column
// each, not three.
const test_case kCases[] = {
    {"unknown style name", "D DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_FOO\nBEGIN\nEND\n", 2, 18,
     "unknown name 'WS_FOO'"},
    {"column after multibyte text", "M MENU\nBEGIN\n  MENUITEM \"日付入力\", 2 junk\nEND\n", 3, 22,
     "expected MENUITEM, POPUP or END, found 'junk'"},
    {"missing comma", "M MENU\nBEGIN\n  MENUITEM \"a\" 2\nEND\n", 3, 16, "expected ','"},
    {"unconvertible character", "M MENU\nBEGIN\n  MENUITEM \"日\xF0\x9F\x98\x80\", 2\nEND\n", 3, 14,
     "U+1F600"},
    {"unterminated string", "M MENU\nBEGIN\n  MENUITEM \"abc, 2\nEND\n", 3, 12,
     "unterminated string"},
    {"unterminated comment", "/* never closed\nM MENU\n", 1, 1, "unterminated comment"},
    {"empty popup", "M MENU\nBEGIN\n  POPUP \"p\"\n  BEGIN\n  END\nEND\n", 4, 3, "empty POPUP"},
    {"end of file inside a menu", "M MENU\nBEGIN\n  MENUITEM \"a\", 1\n", 4, 1,
     "found end of file"},
    {"unsupported resource type", "X STRINGTABLE\n", 1, 3, "unsupported resource type"},
    {"unsupported control class",
     "D DIALOG 0,0,1,1\nBEGIN\n CONTROL \"\", 1, \"LISTBOX\", 0, "
     "0,0,1,1\nEND\n",
     3, 17, "unsupported control class 'LISTBOX'"},
    {"coordinate out of range", "D DIALOG 0, 70000, 1, 1\nBEGIN\nEND\n", 1, 13,
     "coordinate 70000 out of range"},
    {"duplicate name",
     "A MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\na MENU\nBEGIN\n MENUITEM \"a\", "
     "1\nEND\n",
     5, 1, "duplicate MENU resource 'A'"},
    {"icon control without icon", "D DIALOG 0,0,1,1\nBEGIN\n ICON \"NOPE\", -1, 1, 2\nEND\n", 3, 7,
     "no ICON resource named 'NOPE'"},
    {"missing icon file", "I ICON \"absent.ico\"\n", 1, 8, "cannot open"},
    {"invalid UTF-8", "M MENU\nBEGIN\n MENUITEM \"a\xFF\", 1\nEND\n", 3, 13, "invalid UTF-8"},
    {"define redefined", "#define A 1\n#define A 2\n", 2, 9, "redefined"},
};

// The checks in the loop are EXPECTs, so one failing case does not hide those after it; the trace
// tells which case a failure belongs to.
TEST_F(ZrcErrors, NameFileLineAndColumnAndFail) {
    for (const test_case& c : kCases) {
        SCOPED_TRACE(c.what);
        const fs::path script = write("bad.rc", c.script);
        const fs::path output = dir_ / "out.cpp";
        const zrc_run run = run_zrc(script, output);
        // Exactly 1, not just nonzero: a crash, or a shell that cannot start zrc, must not pass
        // for a reported fault.
        EXPECT_EQ(run.exit_code, 1);
        const std::string where = script.string() + ":" + std::to_string(c.line) + ":" +
                                  std::to_string(c.column) + ": error: ";
        // rfind with position 0 can match only at the very start, so the located message has to be
        // the first thing zrc prints.
        EXPECT_EQ(run.errors.rfind(where, 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // No case may create the output, so the file cannot be a leftover of an earlier case
        // either.
        EXPECT_FALSE(fs::exists(output));
    }
}

// `#include "file.h"`: the header is read relative to the including file;
// a fault inside it is reported at its own path, line and column; a header
// that is missing or no regular file, holds more than #define lines, or
// includes itself is refused where it goes wrong.
struct include_case {
    const char* what;
    const char* header;     // ids.h, beside the script (nullptr: none)
    const char* script;     // bad.rc
    // Joined to the test's folder to form the path the message must begin with.
    const char* fault_file; // "ids.h" or "bad.rc"
    int line;
    int column;
    const char* message;
};

// Columns again point at the token at fault: the name after "#include " starts at 10. In "#define
// B (A +" the plus sign is at 14, and the fault is at 15, where the line ends without an operand.
// The case with text after the name has no header on disk, so that text must be refused before the
// file is looked for.
const include_case kIncludeCases[] = {
    {"missing header", nullptr, "#include \"ids.h\"\n", "bad.rc", 1, 10,
     "cannot open included file 'ids.h'"},
    {"fault inside the header", "// ids\n#define A 1\n#define B (A +\n", "#include \"ids.h\"\n",
     "ids.h", 3, 15, ""},
    {"a resource in the header", "#define A 1\nM MENU\n", "#include \"ids.h\"\n", "ids.h", 2, 1,
     "only #define lines"},
    {"header redefined by the script", "#define A 1\n", "#include \"ids.h\"\n#define A 2\n",
     "bad.rc", 2, 9, "redefined"},
    {"include cycle", "#include \"ids.h\"\n", "#include \"ids.h\"\n", "ids.h", 1, 10,
     "nested too deeply"},
    {"text after the name", nullptr, "#include \"ids.h\" junk\n", "bad.rc", 1, 18,
     "unexpected text after #include"},
    {"no file name", nullptr, "#include ids.h\n", "bad.rc", 1, 10, "expected \"file\""},
    {"a folder for a header", nullptr, "#include \"//\"\n", "bad.rc", 1, 10,
     "included file '//' is not a regular file"},
    {"unknown name from no header", "#define A 1\n",
     "#include \"ids.h\"\nM MENU\nBEGIN\n MENUITEM \"a\", B\nEND\n", "bad.rc", 4, 16,
     "unknown name 'B'"},
};

TEST_F(ZrcErrors, IncludeFaultsNameTheirFileLineAndColumn) {
    for (const include_case& c : kIncludeCases) {
        SCOPED_TRACE(c.what);
        // A header from the case before would otherwise be found by a case that has none. Removing
        // a file that is not there is no error.
        fs::remove(dir_ / "ids.h");
        // A std::string must not be built from a null pointer.
        if (c.header != nullptr) {
            write("ids.h", c.header);
        }
        const fs::path script = write("bad.rc", c.script);
        const fs::path output = dir_ / "out.cpp";
        const zrc_run run = run_zrc(script, output);
        EXPECT_EQ(run.exit_code, 1);
        const std::string where = (dir_ / c.fault_file).string() + ":" + std::to_string(c.line) +
                                  ":" + std::to_string(c.column) + ": error: ";
        EXPECT_EQ(run.errors.rfind(where, 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(output));
    }
}

// The includes are nested: good.rc names inc/more.h, which names ids.h. That file lies beside
// more.h and not beside the script, so a search in the script's folder would fail. IDM_Y comes out
// as 7 + 1 = 8.
TEST_F(ZrcErrors, IncludedIdsCompileFromASubfolder) {
    fs::create_directories(dir_ / "inc");
    write("inc/ids.h", "#pragma once\n#define IDM_X 7 // a command\n");
    write("inc/more.h", "#include \"ids.h\"\n#define IDM_Y (IDM_X + 1)\n");
    const fs::path script =
        write("good.rc", "#include \"inc/more.h\"\nM MENU\nBEGIN\n MENUITEM \"a\", IDM_Y\nEND\n");
    const fs::path output = dir_ / "out.cpp";
    const zrc_run run = run_zrc(script, output);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    std::ifstream in(output);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Looks for the start of the generated menu item, so this string depends on how zrc lays out
    // its output.
    EXPECT_NE(text.find("{\"a\", 8, "), std::string::npos) << text;
}

TEST_F(ZrcErrors, CorruptBitmapFailsWithTheDecodersReason) {
    // The zero bytes are made by count, since a literal would end at the first of them. The file
    // is 22 bytes long, less than a bitmap's file and info headers.
    write("bad.bmp", std::string("BM") + std::string(20, '\0'));
    const fs::path script = write("pic.rc", "// a picture\nB BITMAP \"bad.bmp\"\n");
    const zrc_run run = run_zrc(script, dir_ / "out.cpp");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors.rfind(script.string() + ":2:10: error: 'bad.bmp': not a usable bitmap", 0),
              0u)
        << run.errors;
}

// The same output path is used for a failing and then a good run: the first must keep the old
// contents, the second must replace them, which also shows that the path could be written.
TEST_F(ZrcErrors, FailureLeavesAnEarlierOutputAlone) {
    const fs::path output = write("out.cpp", "previous");
    const fs::path good = write("good.rc", "M MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\n");
    const fs::path bad = write("bad.rc", "M MENU\nBEGIN\n");
    ASSERT_EQ(run_zrc(bad, output).exit_code, 1);
    std::ifstream kept(output);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "previous");

    ASSERT_EQ(run_zrc(good, output).exit_code, 0);
    std::ifstream replaced(output);
    const std::string text(std::istreambuf_iterator<char>(replaced), {});
    EXPECT_NE(text.find("zarimek_resources"), std::string::npos);
    // Nothing but the output itself is left behind.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        // The bool adds 0 or 1. The scripts and stderr.txt are not counted, so the total of 1 is
        // out.cpp alone.
        files += entry.path().extension() == ".cpp" ||
                 entry.path().string().find(".tmp") != std::string::npos;
    }
    EXPECT_EQ(files, 1u);
}

} // namespace
