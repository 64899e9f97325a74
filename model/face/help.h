// The short help of every front end, as HTML in the user's language: the
// controls (from the control table), the colours (from the legend), the keys,
// and the formulas the model computes set against those written in the graph
// pictures. The window shows it in a dialog, the page in one of its own.
#pragma once

#include "texts.h"

#include <functional>
#include <string>
#include <string_view>

namespace model {

// A key as the front end writes it, from Qt's portable text ("Ctrl+R", "Delete", "F1").
using TKeyName = std::function<std::string(std::string_view key)>;

// How the user points: with a mouse, or with a finger on a touch screen.
enum class TPointer { Mouse, Touch };

// The help as an HTML fragment (headings, paragraphs, tables), every text
// escaped; its first words for the user's pointer.
std::string HelpHtml(const TTranslate& wording, const TKeyName& keyName, TPointer pointer = TPointer::Mouse);

// The legend's line on calm motion at a frame rate (0: unpaced); empty when it is off.
std::string CalmMotionText(bool calm, int frameRate, const TTranslate& wording);

} // namespace model
