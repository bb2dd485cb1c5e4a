// The names of parameterised cases, for the last argument of INSTANTIATE_TEST_SUITE_P,
// so that each case runs, and fails, under the name its table gives it
// ("Table/IntegerConversion.WrapsModulo65536/wraps_40000"), not under a number:
//
//   INSTANTIATE_TEST_SUITE_P(Table, IntegerConversion, testing::ValuesIn(cases), case_name{});
//
// A case names itself by a member `name`; a tuple of cases from testing::Combine is
// named by its members' names joined by '_'. A name holds letters, digits and '_' only.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

template <class Case>
concept named_case = requires(const Case& each) {
    std::string(each.name);
};

template <named_case Case>
std::string name_of_case(const Case& each) {
    return std::string(each.name);
}

template <class... Cases>
std::string name_of_case(const std::tuple<Cases...>& cases) {
    std::string joined;
    const auto add = [&](const std::string& name) {
        if (!joined.empty()) {
            joined += '_';
        }
        joined += name;
    };
    std::apply([&](const auto&... each) { (add(name_of_case(each)), ...); }, cases);
    return joined;
}

struct case_name {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return name_of_case(info.param);
    }
};
