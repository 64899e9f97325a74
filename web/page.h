// What the parts of the page's C API share: the one session, the text handed
// to the page, valid until the next one, and the message of the last problem
// (api.cpp says how a call tells that it failed).
#pragma once

#include "result.h"
#include "session.h"

#include <string>
#include <string_view>

model::TSession& PageSession();
const char* Held(std::string text);

// The problem worded in the page's language (naming the file `name`, where it
// is a file's), kept as the last problem's message until the next problem,
// and that message.
const char* Failed(const model::TProblem& problem, std::string_view name = {});
// The last problem's message.
const char* LastProblem();
