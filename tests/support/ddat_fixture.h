// ddat_fixture.h -- a scratch folder to run the readers in, and tables to
// put there.
#pragma once

#include "calendar/calendar.h"
#include "calendar/ddat_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zarimek::test {

inline time_parameter request(int year, int month) {
    time_parameter t;
    t.yyyy = static_cast<std::int16_t>(year);
    t.mm = static_cast<std::int16_t>(month);
    t.dd = 1;
    return t;
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A complete table of 158 lines of which every character is '8' (so that a
// read off its place gives 88), with CR LF line ends; place() writes fields.
class table_text {
  public:
    table_text() : text_(158 * 89, '8') {
        for (std::size_t line = 0; line < 158; ++line) {
            text_[line * 89 + 87] = '\r';
            text_[line * 89 + 88] = '\n';
        }
    }
    // Two characters at a column of a year's line.
    table_text& place(int year, int column, std::string_view two) {
        text_.replace(static_cast<std::size_t>((year - 1863) * 89 + column), 2, two);
        return *this;
    }
    std::string& text() { return text_; }

  private:
    std::string text_;
};

// A table that reads well everywhere: a new moon on the 15th of every month,
// and a second one on 30 May.
inline std::string good_table() {
    table_text table;
    for (int y = 1870; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            table.place(y, 6 * (m - 1) + 7, "15");
        }
        table.place(y, 76, " 5").place(y, 79, "30").place(y, 81, "99").place(y, 85, "99");
    }
    return table.text();
}

// Runs each test in a fresh empty folder with no data folders to fall back
// on, so that only a d.dat the test writes there can be found.
class ScratchDir : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("zarimek-ddat-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        ddat::set_data_dirs({});
        ddat_clear_open_failed();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
        ddat::reset_data_dirs();
        ddat_clear_open_failed();
    }
    void install(std::string_view bytes) { write_file(dir_ / "d.dat", bytes); }

    std::filesystem::path dir_;

  private:
    std::filesystem::path previous_;
};

inline void expect_no_new_moon(const time_parameter& t) {
    EXPECT_EQ(t.yyyy, kNoNewMoon);
    EXPECT_EQ(t.mm, 99);
    EXPECT_EQ(t.dd, 99);
}

} // namespace zarimek::test
