// Saving a screenshot as a PNG file, for the README's picture of the program.
#pragma once

#include "canvas.h"

#include <string>

namespace e2e {

// True when the file was written.
bool SavePng(const model::TSurface& picture, const std::string& path);

} // namespace e2e
