// Program entry: creates the application object and runs the program's start-up.
#include "shell/program_start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return Programmstart();
}
