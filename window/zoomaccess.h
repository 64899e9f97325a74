// What screen readers see of the client area while it is zoomed: a graphics
// view tells them nothing of the widgets in its scene, and an embedded widget
// knows no parent but the application. The view is made the client's parent,
// and the client the view's one child, so that they walk from the window down
// to every control and back up.
#pragma once

class QWidget;

void LeadScreenReaders(QWidget* view, QWidget* client);
