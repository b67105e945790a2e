// Program entry: creates the application object, installs the services of every subsystem and
// runs the program's start-up.
#include "app/service_installer.h"
#include "platform/core/large_pages.h"
#include "shell/program_start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object: nearly all of the start's memory comes after this.
    RateGrosseSeitenFuerHeap(kStartvorrat);
    QApplication app(argc, argv);
    InstalliereDienste();
    return Programmstart();
}
