// The application object of a run without a window.
#pragma once

#include <memory>

class QCoreApplication;

// A plain one, or, to paint (the worksheet), one with fonts and painting on
// Qt's offscreen platform, which needs no display.
std::unique_ptr<QCoreApplication> HeadlessApplication(bool paints, int& argc, char** argv);
