// The display names of the input and output formats that several families share value for value.
#pragma once
#include <array>

// By the value of SIG_DETECTED_FORMAT, SIG_CURRENT_FORMAT or IN_USR_FORMAT.
extern const std::array<const char *, 43> CommonInputFormatNames;
// By the value of OFORMAT.
extern const std::array<const char *, 38> CommonOutputFormatNames;
