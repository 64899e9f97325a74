// What the parts of the page's C API share: the one session, and the way
// every text goes to the page.
#pragma once

#include "session.h"

#include <string>

model::TSession& PageSession();
// The text as an allocation of its own in the module's memory (malloc), which
// the page frees: its wrapper (engine.js) reads and frees it at once.
const char* Held(const std::string& text);
