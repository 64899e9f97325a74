// Settings of the application object that the window's look depends on.
#pragma once

#include <QString>

// Before the application object exists: the layout is drawn 1:1 in pixels,
// and the settings have their names.
void PrepareApplication();
// After it exists: the style and the fonts of the designed look.
void SetUpApplication();
// The texts in the language asked for ("de", "en") or, when none is asked
// for, in the system's: English when it is English, German otherwise.
void InstallTranslations(const QString& language);
