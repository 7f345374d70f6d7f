#ifndef TESTS_SUPPORT_CASE_NAME_HPP
#define TESTS_SUPPORT_CASE_NAME_HPP

#include <gtest/gtest.h>

#include <string>

// Names each test of a table after its case's `name`, so that a failure says which case it was.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

#endif
