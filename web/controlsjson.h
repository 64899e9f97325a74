// The control table as the page builds its elements from it: JSON, with the
// captions, names and descriptions worded in the page's language.
#pragma once

#include "texts.h"

#include <string>
#include <string_view>

std::string ControlsJson(const model::TTranslate& wording);

// A text as a JSON string, quotes included.
std::string JsonText(std::string_view text);
