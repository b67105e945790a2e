// Constants of the term language in extended precision.
#pragma once

// pi and Euler's number, the extended values nearest to them.
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kE = 2.718281828459045235360287471352662498L;
