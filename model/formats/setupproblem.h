// What is wrong with a setup file, as data: the codec finds it, each front end
// words it in the user's language through its TTranslate.
#pragma once

#include "texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

enum class TSetupProblemKind {
    FileTooLarge,         // Value: the file's size in bytes; High: the most allowed
    Utf16,                // the text is UTF-16
    NotUtf8,              // Line, Column: the first byte that is no UTF-8
    NotJson,              // Line, Column: where the JSON breaks off
    TooDeep,              // Path: the value under the root that holds it; High: the most levels
    NumberTooLarge,       // Path; Detail: the number as written (beyond a double)
    NumberTooSmall,       // Path; Detail: the number as written (not 0, but reads as 0)
    NotSetupFile,         // no object with "format": "flaechennutzung-setup"
    VersionInvalid,       // Path: no whole version from 1 on
    VersionNewer,         // Value: the file's version; Low, High: the versions this program reads
    Missing,              // Path: a required key
    NotObject,            // Path
    NotList,              // Path
    NotNumber,            // Path
    NotWhole,             // Path
    NotBoolean,           // Path
    NotColour,            // Path: no "#RRGGBB"
    OutOfRange,           // Path; Value, Low, High
    TooManyMarkets,       // Path; Value: the count; High: the most allowed
    TooManyMeasurements,  // Path; Value: the count; High: the most allowed
    DisplayBoxesTogether, // more than one of the three display boxes ticked
    UnknownKind,          // Path; Value: a market's kind other than 0, 1, 2
    AttractSignInvalid,   // Path; Value: other than 1 and -1
    NotChoice,            // Path; Detail: the values allowed, as the file writes them
};

struct TSetupProblem {
    TSetupProblemKind Kind;
    // Where in the file, as a JSON path ("markets[3].step_x"); empty for the whole file.
    std::string Path = {};
    double Value = 0, Low = 0, High = 0;
    // A number as the file writes it, where no double holds it.
    std::string Detail = {};
    // Where in the text, counted from 1, for text that is no UTF-8 or no JSON.
    size_t Line = 0, Column = 0;
    bool operator==(const TSetupProblem&) const = default;
};

// The message for a file of this name, in whole sentences: „name“: the problem.
std::string SetupFileMessage(std::string_view fileName, const TSetupProblem& problem, const TTranslate& translate);

} // namespace model
