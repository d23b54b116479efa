/*
 * Installs Qt's own qtbase translations for the Chinese and Taiwan languages, so Qt's standard
 * texts follow the chosen language; any other language leaves no Qt translator installed.
 */
#include "app/QtTranslations.h"

#include "file/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

struct QtLocale {
    const QString &language;
    const char *locale;
};

const QtLocale qtLocales[] = {
    {Language::Chinese, "zh_CN"},
    {Language::Taiwan, "zh_TW"},
};

} // namespace

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void QtTranslations::use(const QString &language)
{
    // The previous translator is removed first, so switching to a language without a Qt locale
    // drops it.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    for (const QtLocale &l : qtLocales) {
        if (l.language == language
            && m_translator.load(QLocale(QLatin1String(l.locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
        }
    }
}
