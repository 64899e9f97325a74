// PNG files read for the tests (stb_image, Debian: libstb-dev).
#pragma once

#include "colour.h"

#include <string>
#include <vector>

namespace model::test {

struct TPng {
    int Width = 0, Height = 0;
    std::vector<TColor> Pixels; // row by row, as the model's colours
};

// The picture, or an empty one when the file cannot be read.
TPng ReadPng(const std::string& path);

} // namespace model::test
