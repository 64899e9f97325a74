// The program takes no command line: it initialises the window framework,
// creates the main window and runs until the window is closed.
#include "application.h"
#include "moveplate.h"

#include <QApplication>

int main(int, char** argv)
{
    PrepareApplication();
    int argc = 1; // the program's own name only
    QApplication application(argc, argv);
    SetUpApplication();
    TMovePlate movePlate;
    movePlate.show();
    return QApplication::exec();
}
