// The program's language, for the window and the headless front end alike:
// Qt's translators, and the engine's texts worded through them.
#pragma once

#include <QString>

#include <string>

// The texts in the language asked for ("de", "en") or, when none is asked
// for, in the system's: English when it is English, German otherwise.
void InstallTranslations(const QString& language);
// The engine's texts (its TTranslate) through the translators installed.
std::string QtTranslate(const char* context, const char* text);
