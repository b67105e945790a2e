// Program entry: creates the application object, installs the services of every subsystem and
// runs the program's start-up.
#include "app/service_installer.h"
#include "shell/program_start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstalliereDienste();
    return Programmstart();
}
