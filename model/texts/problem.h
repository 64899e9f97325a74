// What went wrong, as data: every fault the engine meets in what comes from
// outside (a setup file, a link, a picture, a value typed for a scroll bar) is
// a TProblem, and one function words it in the user's language through the
// front end's TTranslate. An operation that can fail returns a TResult
// (result.h): its value, or the problem.
#pragma once

#include "texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// In groups, in this order: a setup's, a link's, a picture's, a typed value's
// (the wording tells a kind's group by its place).
enum class TProblemKind : uint8_t {
    // A setup file, or the setup in a link.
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
    NotText,              // Path: no string
    NotColour,            // Path: no "#RRGGBB"
    OutOfRange,           // Path; Value, Low, High
    TooManyMarkets,       // Path; Value: the count; High: the most allowed
    TooManyMeasurements,  // Path; Value: the count; High: the most allowed
    DisplayBoxesTogether, // more than one of the three display boxes ticked
    UnknownKind,          // Path; Value: a market's kind other than 0, 1, 2
    AttractSignInvalid,   // Path; Value: other than 1 and -1
    NotChoice,            // Path; Detail: the values allowed, as the file writes them
    WrongCount,           // Path; Value: the entries of a list; High: as many as it must have

    // A link to a situation.
    NoPageAddress,      // making a link: no page address to put before the fragment
    LinkWouldBeTooLong, // making a link: Value, the link's length, above High, the longest link
    LinkTooLong,        // reading: Value, the link's length, above High, the longest link
    NotALink,           // no "s=" in the address's fragment
    NotBase64Url,       // the payload has other characters, or a length no base64url text has
    LinkCorrupt,        // the payload is no complete raw deflate stream
    LinkTooLarge,       // the payload inflates to more than High bytes

    // A picture's file.
    PictureUnreadable, // Detail: why its file cannot be read, as the front end words it
    NotBitmap,         // no BMP file, or a header that describes no picture the reader reads
    PictureTooLarge,   // Width × Height pixels, more than the most allowed
    PictureIncomplete, // the rows need Value bytes of the file, which holds High
    RunsBreakOff,      // run-length coded: the file ends within row Line
    RowEndsEarly,      // run-length coded: the end-of-line mark of row Line comes before its last pixel
    EndsEarly,         // run-length coded: the end-of-picture mark comes in row Line, before its last pixel
    DeltaSkips,        // run-length coded: a jump in row Line skips pixels
    RunBeyondTheRow,   // run-length coded: a run in row Line reaches beyond the row's end

    // A value typed for a scroll bar.
    EntryNotNumber,  // Detail: the text typed, trimmed; LowText, HighText: the range its label shows
    EntryOutOfRange, // the same
};

struct TProblem {
    TProblemKind Kind;
    // Where: a JSON path within a setup ("markets[3].step_x"; empty for the
    // whole file).
    std::string Path = {};
    // What: the value at fault and the bounds it broke; where the value is what
    // is needed, High is what there is.
    double Value = 0, Low = 0, High = 0;
    // A value as it was given, where no number holds it: a number beyond a
    // double as the file writes it, a text typed, the values allowed.
    std::string Detail = {};
    // Where in a text: its line and column; in a picture: its row (Line). From 1.
    size_t Line = 0, Column = 0;
    // A picture's size in pixels.
    int64_t Width = 0, Height = 0;
    // A typed value's range as its label shows it.
    std::string LowText = {}, HighText = {};
    // The setup is a link's: the message names the link where it names a file.
    bool InLink = false;
    bool operator==(const TProblem&) const = default;
};

// The problem in whole sentences, in the user's language. A problem with a
// file (a setup's, a picture's) names the file `name` where one is given:
// „name“: … for a setup, "Das Bild „name“ kann nicht geladen werden: …" for a
// picture; a setup's problem in a link names the link.
std::string ProblemText(const TProblem& problem, const TTranslate& translate, std::string_view name = {});

} // namespace model
