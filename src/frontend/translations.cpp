// The user's language.
#include "frontend/translations.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <atomic>
#include <clocale>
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

// Set with the translations; read by any thread that words a sentence.
std::atomic<bool> rightToLeft = false;
std::atomic<bool> namesIsolated = false;

void uninstall()
{
    for (int which : {0, 1}) {
        if (std::unique_ptr<QTranslator>& translator = installed(which)) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    }
}

void install(int which, std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed(which) = std::move(translator);
}

} // namespace

bool translationInstalled()
{
    return installed(0) != nullptr;
}

bool terminalTakesUtf8()
{
#if __has_include(<langinfo.h>)
    // The locale the environment names, not the process's own: a newer Qt (6.8, not 6.4) has QCoreApplication
    // switch the process's LC_CTYPE to a UTF-8 one whatever the terminal takes. Looked up once: the environment
    // stays.
    static const bool utf8 = [] {
        const locale_t named = ::newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
        if (!named)
            return false; // a locale the system lacks: the C library's texts stay in C's ASCII
        const bool isUtf8 = std::string_view(::nl_langinfo_l(CODESET, named)) == "UTF-8";
        ::freelocale(named);
        return isUtf8;
    }();
    return utf8;
#else
    return true;
#endif
}

QString installTranslations(Shown shown, const QLocale& locale)
{
    uninstall();
    rightToLeft = false;
    namesIsolated = false;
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
        rightToLeft = QLocale(loaded).textDirection() == Qt::RightToLeft;
        if (shown == Shown::InWindow) {
            namesIsolated = rightToLeft.load();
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

bool writtenRightToLeft()
{
    return rightToLeft;
}

QString isolated(const QString& text)
{
    return namesIsolated ? QChar(0x2068) + text + QChar(0x2069) : text;
}

} // namespace quillane::frontend
