// What the parts of the page's C API share: the one session, and the text
// handed to the page, valid until the next one.
#pragma once

#include "session.h"

#include <string>

model::TSession& PageSession();
const char* Held(std::string text);
