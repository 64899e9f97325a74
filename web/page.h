// What the parts of the page's C API share: the one session, the way every
// text goes to the page, and the message of the last problem (api.cpp says
// how a call tells that it failed).
#pragma once

#include "result.h"
#include "session.h"

#include <string>
#include <string_view>

model::TSession& PageSession();
// The text as an allocation of its own in the module's memory (malloc), which
// the page frees: its wrapper (engine.js) reads and frees it at once.
const char* Held(const std::string& text);

// The problem worded in the page's language (naming the file `name`, where it
// is a file's), kept as the last problem's message until the next problem.
void Remember(const model::TProblem& problem, std::string_view name = {});
// The same, and the message handed to the page as Held does.
const char* Failed(const model::TProblem& problem, std::string_view name = {});
// The last problem's message, as Held hands it over.
const char* LastProblem();
