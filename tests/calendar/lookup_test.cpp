// Where the readers find d.dat: the current directory first, then the
// program's own folder, then the install location.
#include "ddat_fixture.h"

#include <fstream>
#include <iterator>

namespace zarimek::test {
namespace {

using Lookup = ScratchDir;

std::string table_with_march_1900(const char* day) {
    table_text table;
    table.place(1900, 19, day);
    return table.text();
}

TEST_F(Lookup, CurrentDirectoryComesFirst) {
    const std::filesystem::path data = dir_ / "share";
    std::filesystem::create_directories(data);
    write_file(data / "d.dat", table_with_march_1900("11"));
    ddat::set_data_dirs({data.string()});
    install(table_with_march_1900("22"));
    EXPECT_EQ(duncan2(request(1900, 3)).dd, 22);
}

TEST_F(Lookup, DataFoldersInOrderWhenTheCurrentDirectoryHasNone) {
    const std::filesystem::path first = dir_ / "first", second = dir_ / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    write_file(second / "d.dat", table_with_march_1900("12"));
    ddat::set_data_dirs({first.string(), second.string()});
    EXPECT_EQ(duncan2(request(1900, 3)).dd, 12);
    write_file(first / "d.dat", table_with_march_1900("13"));
    EXPECT_EQ(duncan2(request(1900, 3)).dd, 13);
    EXPECT_FALSE(ddat_open_failed());
}

// The places are tried anew at every read, as the table always was: a table
// that appears in the current directory wins from the next read on, one
// that vanishes leaves the next place's (or none: the message), and one
// that comes back is read again.
TEST_F(Lookup, ATableThatAppearsOrVanishesIsSeenAtTheNextRead) {
    const std::filesystem::path data = dir_ / "share";
    std::filesystem::create_directories(data);
    ddat::set_data_dirs({data.string()});
    struct test_step {
        const char* here;  // the current directory's table, or none
        const char* there; // the data folder's, or none
        std::int16_t day;  // what the next read gives
    };
    const test_step steps[] = {
        {nullptr, "11", 11}, {"22", "11", 22},    {nullptr, "11", 11}, {nullptr, nullptr, 99},
        {nullptr, "12", 12}, {"23", nullptr, 23}, {"24", "12", 24},
    };
    ::testing::internal::CaptureStdout();
    for (const test_step& s : steps) {
        std::filesystem::remove(dir_ / "d.dat");
        std::filesystem::remove(data / "d.dat");
        if (s.here) {
            install(table_with_march_1900(s.here));
        }
        if (s.there) {
            write_file(data / "d.dat", table_with_march_1900(s.there));
        }
        ddat_clear_open_failed();
        EXPECT_EQ(duncan2(request(1900, 3)).dd, s.day)
            << (s.here ? s.here : "-") << " " << (s.there ? s.there : "-");
        EXPECT_EQ(ddat_open_failed(), s.day == 99);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(ddat::kMissingMessage) + "\n");
}

TEST_F(Lookup, DefaultFoldersAreBesideTheProgramThenTheInstallLocation) {
    ddat::reset_data_dirs();
    const std::vector<std::string> dirs = ddat::data_dirs();
    ASSERT_EQ(dirs.size(), 3u);
    // last, the share folder of a tree installed under another prefix
    EXPECT_EQ(
        std::filesystem::path(dirs[2]),
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "share" / "zarimek")
            .lexically_normal());
    EXPECT_EQ(std::filesystem::path(dirs[0]),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(std::filesystem::path(dirs[1]).filename(), "zarimek");
    EXPECT_EQ(std::filesystem::path(dirs[1]).parent_path().filename(), "share");
    EXPECT_TRUE(std::filesystem::path(dirs[1]).is_absolute());
}

// The build puts d.dat beside every program, this test included: started in
// an empty folder, the reader still finds the real table.
TEST_F(Lookup, StartedElsewhereTheProgramFindsTheTableBesideIt) {
    ddat::reset_data_dirs();
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "d.dat";
    ASSERT_TRUE(std::filesystem::exists(beside));
    std::ifstream in(beside, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 14062u);
    const int expected = std::atoi(bytes.substr((2000 - 1863) * 89 + 7, 2).c_str());
    const time_parameter t = duncan2(request(2000, 1));
    EXPECT_EQ(t.yyyy, 2000);
    EXPECT_EQ(t.dd, expected);
    EXPECT_FALSE(ddat_open_failed());
}

} // namespace
} // namespace zarimek::test
