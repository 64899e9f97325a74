// The program's texts are German. The engine marks its own with
// QT_TRANSLATE_NOOP(context, text), where Qt's lupdate finds them as it finds
// the window's, and each front end words them in the user's language through
// a TTranslate: Qt's translators in the window, the page's table built from the
// same translation file.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace model {

// A German text of the program, with its context, in the user's language.
using TTranslate = std::function<std::string(const char* context, const char* text)>;

// The German text as it stands.
std::string Untranslated(const char* context, const char* text);

// The pattern with each of %1 to %9 replaced by the argument of that number, all
// at once (an argument that holds "%2" stays as it is), as QString::arg does.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A number for a message: whole values in plain digits up to 2^53, others in the
// shortest form that reads back to the same double.
std::string NumberText(double value);

// The shortest decimal that reads back to the same double, as std::to_chars
// writes it: in fixed notation or with an exponent, whichever is shorter
// (fixed on a tie). The same text on every platform.
std::string ShortestDecimal(double value);
// The same through printf and strtod in the C locale, where the standard
// library has no std::to_chars for doubles (emscripten's).
std::string ShortestDecimalByPrintf(double value);

} // namespace model
