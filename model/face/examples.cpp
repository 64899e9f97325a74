/*
 * Lists the prepared situations, each with a name, a German title and a task, and opens one of
 * them. An example is addressed by its index, which ExampleNamed finds from a name. List and
 * ExampleFiles share that index, so both must keep the same order. ExampleText and
 * ExampleSituation do not check the index, so it must be below ExampleCount. ExampleSituation
 * reads the built-in text and puts the task, in the user's language, on the worksheet.
 */
#include "examples.h"

#include <utility>

namespace model {

// The files' texts, in the order of the list below (examplefiles.cpp, made by the build).
extern const std::array<std::pair<std::string_view, std::string_view>, ExampleCount> ExampleFiles;

namespace {

// QT_TRANSLATE_NOOP only marks these texts for translation, so they stay German here until
// ExampleSituation passes the task through the wording.
constexpr std::array<TExample, ExampleCount> List{{
    {"ein-markt", QT_TRANSLATE_NOOP("TExamples", "Ein Markt und seine bezahlbare Zone"),
     QT_TRANSLATE_NOOP("TExamples", "Wie weit reicht die bezahlbare Zone um den Markt? Wie ändert sie sich, wenn vtrans wächst?")},
    {"zwei-ringe", QT_TRANSLATE_NOOP("TExamples", "Zwei Ringe bei vtrans 3"),
     QT_TRANSLATE_NOOP("TExamples", "Bei vtrans 3 gibt es zwei Ringe möglicher Standorte: Miss den inneren und den äußeren Radius.")},
    {"zwei-maerkte", QT_TRANSLATE_NOOP("TExamples", "Zwei Märkte im Wettbewerb"),
     QT_TRANSLATE_NOOP("TExamples", "Wo liegt die Grenze zwischen den beiden Märkten, und wie verschiebt sie sich, wenn einer wandert?")},
    {"gradient", QT_TRANSLATE_NOOP("TExamples", "Das Gefälle des Bodenpreises"),
     QT_TRANSLATE_NOOP("TExamples", "Lies entlang der hellen Linie ab, wie der Bodenpreis mit der Entfernung vom Markt fällt.")},
    {"polyzentrisch", QT_TRANSLATE_NOOP("TExamples", "Eine Stadt mit mehreren Zentren"),
     QT_TRANSLATE_NOOP("TExamples", "Fünf Märkte wandern ruhig: Beobachte, wie sich die Ringe berühren, verschmelzen und wieder trennen.")},
}};

} // namespace

const std::array<TExample, ExampleCount>& Examples() { return List; }

std::optional<size_t> ExampleNamed(std::string_view name)
{
    // This is a linear search in which the first match wins, and an unknown or empty name gives
    // none.
    for (size_t i = 0; i < List.size(); ++i)
        if (List[i].Name == name) return i;
    return std::nullopt;
}

std::string_view ExampleText(size_t example) { return ExampleFiles[example].second; }

TResult<TSituation> ExampleSituation(size_t example, const TTranslate& wording, const TDrawingArea& area)
{
    TResult<TSituation> read = ReadSituation(ExampleText(example), area);
    // A failed read hands back its problem at once, so only a situation that was read gets the
    // task.
    if (!read) return read.Problem();
    // This overwrites whatever WorksheetTask the read set, with the list's task translated in the
    // "TExamples" context.
    read->WorksheetTask = wording("TExamples", List[example].Task);
    return read;
}

} // namespace model
