// Runs the tests GoogleTest was given. A run whose filter selects no test fails: CTest starts
// parts of one program by filters, and a filter that missed its tests would pass unseen.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>

inline int FuehreTestsAus()
{
    const int ergebnis = RUN_ALL_TESTS();
    if (ergebnis == 0 && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "The filter selects no test of this program.\n");
        return 1;
    }
    return ergebnis;
}
