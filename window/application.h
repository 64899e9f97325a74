// Settings of the application object that the window's look depends on.
#pragma once

// Before the application object exists: the layout is drawn 1:1 in pixels,
// and the settings have their names.
void PrepareApplication();
// After it exists: the style and the fonts of the designed look.
void SetUpApplication();
