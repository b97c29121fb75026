// rules.cpp -- the two rule sets and the choice between them.
#include "month/rules.h"

#include "current/almanac.h"
#include "current/current.h"
#include "month/month.h"

namespace zarimek {
namespace {

// Must be a real function, since ym2days calls holiday_name with no null test. On 1 January
// ad2syuku returns 1 while this gives nullptr, so a null name does not mean an ordinary day.
const char* classic_holiday_name(time_parameter) {
    return nullptr; // the fixed table has no names
}

current::holiday_kind classic_holiday_kind(time_parameter) {
    return current::holiday_kind::none; // the fixed table has no names
}

// Derived from the name lookup, so under these rules the flag and the name cannot disagree;
// ym2days tests the result against exactly 1.
int current_holiday(time_parameter ad_tbl) {
    return current::holiday_name(ad_tbl) != nullptr ? 1 : 0;
}

// Only holiday_foreseen and almanac may be null here, as ym2days checks those two before calling.
// Date entry reaches further back than the dated years: 700 is admitted but lies outside
// 1870..2020.
constexpr rule_set classic = {.name = "classic",
                              .lunisolar = &adto9rek,
                              .holiday = &ad2syuku,
                              .holiday_name = &classic_holiday_name,
                              .holiday_kind = &classic_holiday_kind,
                              .holiday_foreseen = nullptr,
                              .almanac = nullptr,
                              .first_year = 612,
                              .last_year = 2019,
                              .dated_first_year = 1870,
                              .dated_last_year = 2020,
                              .reads_table = true};
constexpr rule_set current_set = {.name = "current",
                                  .lunisolar = &current::lunisolar_date,
                                  .holiday = &current_holiday,
                                  .holiday_name = &current::holiday_name,
                                  .holiday_kind = &current::holiday_kind_of,
                                  .holiday_foreseen = &current::holiday_foreseen,
                                  .almanac = &current::almanac_of,
                                  .first_year = current::kFirstYear,
                                  .last_year = current::kLastYear,
                                  .dated_first_year = current::kFirstYear,
                                  .dated_last_year = current::kLastYear,
                                  .reads_table = false};

} // namespace

const rule_set& classic_rules() {
    return classic;
}

const rule_set& current_rules() {
    return current_set;
}

// The match is exact and case-sensitive: "Classic" or an empty name gives nullptr.
const rule_set* rules_named(std::string_view name) {
    if (name == classic.name) {
        return &classic;
    }
    if (name == current_set.name) {
        return &current_set;
    }
    return nullptr;
}

rules_choice choose_rules(std::optional<std::string_view> flag_value, const char* env_value,
                          const rule_set& fallback) {
    rules_choice choice;
    // This tests presence, not content: an empty --rules= is refused, and a bad flag never falls
    // through to the environment.
    if (flag_value) {
        choice.rules = rules_named(*flag_value);
        if (choice.rules == nullptr) {
            choice.refused = "--rules=" + std::string(*flag_value);
            choice.error = choice.refused + ": the rules are classic or current";
        }
        return choice;
    }
    // The null test must come before the dereference. Unlike the flag, an empty variable counts as
    // unset.
    if (env_value != nullptr && *env_value != '\0') {
        choice.rules = rules_named(env_value);
        if (choice.rules == nullptr) {
            choice.refused = "ZARIMEK_RULES=" + std::string(env_value);
            choice.error = choice.refused + ": the rules are classic or current";
        }
        return choice;
    }
    // Keeps the address of the caller's object, so the fallback must outlive the returned choice.
    choice.rules = &fallback;
    choice.by_default = true;
    return choice;
}

} // namespace zarimek
