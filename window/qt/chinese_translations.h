#pragma once

// Qt's own words (the text boxes' context menus: 撤销, 复制, 全选, ...) in
// Simplified Chinese, like the rest of the interface, whatever the
// system's language.

class QCoreApplication;

// Returns whether Qt's translations were found (Debian's
// qt6-translations-l10n); without them the menus stay in English.
bool installChineseTranslations(QCoreApplication &app);
