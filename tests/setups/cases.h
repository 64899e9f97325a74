// The one table of setup files and what the program says of each
// (tests/setups/cases.json): the model's codec, the window, the headless
// front end and the web page are each tested against it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace setupcases {

struct TCase {
    std::string Name, What;
    std::string Text;                // the file's bytes
    std::optional<std::string> Says; // the message, naming the file as Name; none: the file opens
};

// Every case, in the table's order.
std::vector<TCase> Cases();

// The file the cases edit.
std::string BaseText();

// The case's message for a file named `path` instead.
std::string SaysFor(const TCase& c, const std::string& path);

// A name for a test: the case's name in letters and digits.
std::string TestName(const TCase& c);

// For GoogleTest's messages: the case by its name.
inline void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

} // namespace setupcases
