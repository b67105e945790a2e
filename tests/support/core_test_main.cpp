// Test entry for tests that need QtCore only.
#include "support/test_run.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return FuehreTestsAus();
}
