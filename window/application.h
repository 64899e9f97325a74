// Settings of the application object that the window's look depends on.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QCoreApplication;

// Before the application object exists: the layout is drawn 1:1 in pixels,
// and the settings have their names.
void PrepareApplication();
// After it exists: the style and the fonts of the designed look.
void SetUpApplication();
// The texts in the language asked for ("de", "en") or, when none is asked
// for, in the system's: English when it is English, German otherwise.
void InstallTranslations(const QString& language);
// The engine's texts (its TTranslate) through the translators installed.
std::string QtTranslate(const char* context, const char* text);
// The application object without a window: a plain one, or, to paint (the
// worksheet), one with fonts and painting on Qt's offscreen platform, which
// needs no display.
std::unique_ptr<QCoreApplication> HeadlessApplication(bool paints, int& argc, char** argv);
