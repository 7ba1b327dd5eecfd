#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvel");
    QMainWindow window;
    window.setWindowTitle("Korvel");
    window.resize(640, 400);
    window.show();
    return app.exec();
}
