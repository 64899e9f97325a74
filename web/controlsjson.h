// The control table as the page builds its elements from it: JSON, with the
// captions, names and descriptions worded in the page's language.
#pragma once

#include "texts.h"

#include <string>

std::string ControlsJson(const model::TTranslate& wording);
