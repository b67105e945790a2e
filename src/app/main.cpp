// Program entry: creates the application and the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Schulmathe 12"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Schulmathe 12"));
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
