#pragma once
// The game in the player's language: one translator for the game's own texts (the .qm files of its
// translations folder) and one for the texts Qt itself shows (the questions' Yes and No, the
// context menus), from Qt's translations. English is the sources' own text: a language without a
// file, or a missing file, leaves the texts in English.

#include <QLocale>

#include <filesystem>

class QTranslator;

namespace quintabble {

class Translations {
public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // Installs the translations for `locale` (by its list of user-interface languages, as the
    // desktop orders them: LANGUAGE, LC_ALL, LC_MESSAGES, LANG), in place of any installed before.
    // Returns whether the game's own texts were found for one of them.
    bool use(const QLocale& locale, const std::filesystem::path& folder);
    // Back to English: removes both translators.
    void clear();

private:
    QTranslator* m_game = nullptr;
    QTranslator* m_qt = nullptr;
};

} // namespace quintabble
