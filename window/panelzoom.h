// The windows beside the main window (the legend, the help, the Messreihe)
// at the main window's zoom: their text as much larger as the window's.
#pragma once

class QWidget;

// The window's own font times `factor`, from the font it had at the first call.
void FollowZoom(QWidget* window, double factor);
