/*
 * Starts Qt, shows one Form1 and runs events until quitting.
 */
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 window;
    window.show();
    return app.exec();
}
