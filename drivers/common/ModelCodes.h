// A switcher's model index from the code it answers in DEV, over a family's list of model codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// Codes[i] is the code of model index i + 1; every other code is model index 0, the unrecognised model.
constexpr int ModelIndexOfCode(std::span<const uint8_t> Codes, uint8_t Code) {
  for (size_t i = 0; i < Codes.size(); ++i)
    if (Codes[i] == Code)
      return int(i) + 1;
  return 0;
}
