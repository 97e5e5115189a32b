#include "window/qt/chinese_translations.h"
#include "window/qt/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("infix2postfix"));
    QApplication::setApplicationVersion(QStringLiteral(INFIX_DISPLAY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(INFIX_APP_ID));

    QApplication app(argc, argv);
    installChineseTranslations(app);
    Form1 window;
    window.show();
    return app.exec();
}
