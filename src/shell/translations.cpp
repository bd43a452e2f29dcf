#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace quintabble {

Translations::~Translations() { clear(); }

void Translations::clear() {
    if (m_game) QLocale::setDefault(QLocale::system());
    for (QTranslator** translator : {&m_game, &m_qt}) {
        if (!*translator) continue;
        QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = nullptr;
    }
}

bool Translations::use(const QLocale& locale, const std::filesystem::path& folder) {
    clear();
    // English speakers read the sources' own texts, whatever other files lie in the folder.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en"))) return false;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(locale, QStringLiteral("quintabble"), QStringLiteral("_"), QString::fromStdString(folder.string())))
        return false;
    // Qt's own texts in the same language as the game's, so that a question never mixes two.
    auto qt = std::make_unique<QTranslator>();
    const QString language = game->language().section(QLatin1Char('_'), 0, 0);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qt = qt.release();
        QCoreApplication::installTranslator(m_qt);
    }
    m_game = game.release();
    QCoreApplication::installTranslator(m_game);
    // Numbers with a decimal are written as the language of the texts writes them.
    QLocale::setDefault(QLocale(language));
    return true;
}

} // namespace quintabble
