// The program's language, for the window and the headless front end alike:
// Qt's translators, and the engine's texts worded through them.
#pragma once

#include <QString>

#include <string>

// The texts in the language asked for ("de", "en") or, when none is asked
// for, in the system's: English when it is English, German otherwise.
void InstallTranslations(const QString& language);
// Whether the texts are English (after InstallTranslations); German otherwise.
bool ProgramSpeaksEnglish();
// The Messreihe's CSV style of the program's language: German semicolons and
// decimal commas, English commas and points.
QString CsvDecimalSeparator();
// The engine's texts (its TTranslate) through the translators installed.
std::string QtTranslate(const char* context, const char* text);
