/*
 * Loads Qt's qtbase catalogue for Chinese from Qt's own translations directory and installs it
 * only if loading succeeded.
 */
#include "window/qt/chinese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseTranslations(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app); // lives as long as the application
    const bool loaded = translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // After a failed load the translator stays unused until its parent deletes it.
    if (loaded)
        QCoreApplication::installTranslator(translator);
    return loaded;
}
