// The yardstick for the program's start-up: a bare window with the same four
// plain controls in the same places, without picture, font or engine.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(605, 186);
    (new QLineEdit(&window))->setGeometry(272, 48, 193, 33);
    (new QLineEdit(&window))->setGeometry(272, 120, 193, 33);
    (new QPushButton(QStringLiteral("Run"), &window))->setGeometry(496, 144, 105, 33);
    (new QLabel(&window))->setGeometry(480, 48, 129, 33);
    window.show();
    return app.exec();
}
