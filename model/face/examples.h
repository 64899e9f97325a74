// The prepared situations ("Beispiele"): setups in resources/examples/, built
// into the engine so that the window, the headless front end and the page
// open the same files. Each has a title and a one-line task, which becomes
// the worksheet's task.
#pragma once

#include "result.h"
#include "setupcodec.h"
#include "texts.h"

#include <array>
#include <optional>
#include <string_view>

namespace model {

struct TExample {
    std::string_view Name; // the file's name without ".json", as --example takes it
    const char* Title;     // German, marked in the context "TExamples"; the file's "title"
    const char* Task;      // the same; the file's "worksheet_task"
};

inline constexpr size_t ExampleCount = 5;
const std::array<TExample, ExampleCount>& Examples();
std::optional<size_t> ExampleNamed(std::string_view name);

// The setup file's text as it lies in resources/examples/.
std::string_view ExampleText(size_t example);

// The situation to open: the setup, with the task in the user's language.
TResult<TSituation> ExampleSituation(size_t example, const TTranslate& wording, const TDrawingArea& area = {});

} // namespace model
