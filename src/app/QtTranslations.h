#pragma once

#include <QString>
#include <QTranslator>

// Qt's own texts (the standard buttons of dialogs, the file dialogs) in the
// language of the window, from Qt's translations installed with Qt.
class QtTranslations {
public:
    ~QtTranslations();

    // "chinese" and "taiwan" take Qt's Simplified and Traditional Chinese;
    // any other language Qt's own English. Without Qt's translation files
    // Qt's texts stay English.
    void use(const QString &language);

private:
    QTranslator m_translator;
    bool m_installed = false;
};
