// The user's language.
#include "frontend/translations.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string_view>
#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

namespace quillane::frontend {
namespace {

// Where the build embeds the translations, made from translations/quillane_<language>.ts.
const QString embedded = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("quillane");

// The translators installed, kept until the next call replaces them.
std::unique_ptr<QTranslator>& installed(int which)
{
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void uninstall()
{
    for (int which : {0, 1}) {
        if (std::unique_ptr<QTranslator>& translator = installed(which)) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    }
}

// True where the texts reach the terminal as they are, in UTF-8.
bool terminalTakesUtf8()
{
#if __has_include(<langinfo.h>)
    // QCoreApplication has set the locale from the environment, so this is the terminal's character set.
    return std::string_view(::nl_langinfo(CODESET)) == "UTF-8";
#else
    return true;
#endif
}

void install(int which, std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed(which) = std::move(translator);
}

} // namespace

QString installTranslations(Shown shown, const QLocale& locale)
{
    uninstall();
    if (shown == Shown::OnTerminal && !terminalTakesUtf8())
        return {};
    // LANGUAGE is not read under the C locale, as with every program that uses the C library's translations.
    if (locale.language() == QLocale::C)
        return {};
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        auto ours = std::make_unique<QTranslator>();
        if (!ours->load(language, prefix, QStringLiteral("_"), embedded))
            continue;
        const QString loaded = QFileInfo(ours->filePath()).completeBaseName().mid(prefix.size() + 1);
        install(0, std::move(ours));
        if (shown == Shown::InWindow) {
            // Qt's own, for the same language only: the chooser's and the buttons' words follow the window's.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                install(1, std::move(qt));
        }
        return loaded;
    }
    return {};
}

} // namespace quillane::frontend
