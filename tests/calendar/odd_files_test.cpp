// Tables that are not what they should be: a damaged one is said once per
// run on stderr (file and year) while the readers answer as before; a d.dat
// that is not a regular file (a FIFO, a folder) counts as missing, is named
// on stderr, never makes a reader wait, and leaves no descriptor open.
#include "ddat_fixture.h"

#include <algorithm>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace zarimek::test {
namespace {

class OddFiles : public ScratchDir {
  protected:
    void SetUp() override {
        ScratchDir::SetUp();
        ddat::reset_reports();
    }
    void TearDown() override {
        ddat::reset_reports();
        ScratchDir::TearDown();
    }
};

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(OddFiles, ADamagedTableIsSaidOnceWithTheFileAndTheFirstYearThatFailed) {
    struct test_case {
        const char* name;
        std::string table;
        int year; // the first year asked for, whose line cannot be read
    };
    std::string nul = good_table();
    nul[(1900 - 1863) * 89 + 20] = '\0';
    std::string lf = good_table();
    std::erase(lf, '\r');
    std::string letters = good_table();
    letters[(1900 - 1863) * 89 + 7] = 'x';
    const test_case cases[] = {
        {"empty", "", 1900},
        {"cut short", good_table().substr(0, 1000), 1900},
        {"a zero byte in a line", nul, 1900},
        {"LF line ends", lf, 1900},
        {"a letter in a field", letters, 1900},
    };
    for (const test_case& c : cases) {
        ddat::reset_reports();
        install(c.table);
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        for (const int year : {c.year, 1950, 2000}) {
            for (int m = 1; m <= 12; ++m) {
                const time_parameter t = duncan2(request(year, m));
                if (year == c.year && m == 1) {
                    expect_no_new_moon(t); // the answer of old: blank texts
                }
                duncan3(request(year, m));
            }
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "") << c.name; // the readers' own message is for a missing file only
        EXPECT_EQ(lines(err), 1) << c.name << ": " << err;
        const std::string expected = (dir_ / "d.dat").string() + " is damaged: the line of year " +
                                     std::to_string(c.year) + " cannot be read\n";
        EXPECT_TRUE(err.ends_with(expected)) << c.name << ": " << err;
        EXPECT_FALSE(ddat_open_failed()) << c.name;
    }
}

TEST_F(OddFiles, AGoodTableSaysNothing) {
    install(good_table());
    ::testing::internal::CaptureStderr();
    for (int y = 1870; y <= 2020; ++y) {
        EXPECT_EQ(duncan2(request(y, 3)).dd, 15);
        EXPECT_EQ(duncan3(request(y, 5)).dd, 30);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(OddFiles, AFifoOrAFolderNamedDdatIsMissingAndNamedOnce) {
    for (const bool fifo : {true, false}) {
        ddat::reset_reports();
        ddat_clear_open_failed();
        std::filesystem::remove_all(dir_ / "d.dat");
        if (fifo) {
            ASSERT_EQ(::mkfifo((dir_ / "d.dat").c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(dir_ / "d.dat");
        }
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        expect_no_new_moon(duncan2(request(1900, 1))); // returns: nothing waits on the FIFO
        duncan3(request(1900, 1));
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ddat_open_failed());
        EXPECT_EQ(out, std::string(ddat::kMissingMessage) + "\n" + ddat::kMissingMessage + "\n");
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("d.dat is not a regular file"), std::string::npos) << err;
    }
}

TEST_F(OddFiles, AFifoIsPassedOverForTheTableInTheDataFolder) {
    ASSERT_EQ(::mkfifo((dir_ / "d.dat").c_str(), 0600), 0);
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directory(data);
    write_file(data / "d.dat", good_table());
    ddat::set_data_dirs({data.string()});
    ::testing::internal::CaptureStderr();
    std::string found;
    EXPECT_TRUE(ddat::open_ddat(&found));
    EXPECT_EQ(found, (data / "d.dat").string());
    EXPECT_EQ(duncan2(request(1900, 1)).dd, 15);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_FALSE(ddat_open_failed());
}

// The descriptors this process holds open.
std::size_t open_descriptors() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator{}));
}

// The committed table in the data folder behind a FIFO or a folder named
// d.dat: every read gives the table's new moons, as read with nothing in
// the way, and the process holds no more descriptors afterwards.
TEST_F(OddFiles, ADdatThatIsNoRegularFileLeaksNoDescriptorOverThousandsOfReads) {
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directory(data);
    std::filesystem::copy_file(ZARIMEK_SOURCE_DDAT, data / "d.dat");
    ddat::set_data_dirs({data.string()});
    const auto read_all = [] {
        std::vector<std::int16_t> days;
        for (int i = 0; i < 2000; ++i) {
            const int year = 1870 + i % 151;
            const int month = 1 + i % 12;
            days.push_back(duncan2(request(year, month)).dd);
            days.push_back(duncan3(request(year, month)).dd);
        }
        return days;
    };
    const std::vector<std::int16_t> unhindered = read_all();
    ASSERT_EQ(unhindered[2 * 4], 16);     // 1874-05: the new moon of 16 May ...
    ASSERT_EQ(unhindered[2 * 4 + 1], 99); // ... its only one
    for (const bool fifo : {true, false}) {
        ddat::reset_reports();
        std::filesystem::remove_all(dir_ / "d.dat");
        if (fifo) {
            ASSERT_EQ(::mkfifo((dir_ / "d.dat").c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(dir_ / "d.dat");
        }
        ::testing::internal::CaptureStderr();
        const std::size_t before = open_descriptors();
        const std::vector<std::int16_t> behind = read_all();
        const std::size_t after = open_descriptors();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(behind, unhindered) << (fifo ? "FIFO" : "folder");
        EXPECT_EQ(after, before) << (fifo ? "FIFO" : "folder");
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_FALSE(ddat_open_failed());
    }
}

} // namespace
} // namespace zarimek::test
