// The translations in the tree: one .ts a language listed, every text translated with the placeholders of
// its English, and nothing missing or left over against the sources, as update_translations finds them.
#include "processes/childprocess.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace quillane::test {
namespace {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;             // "unfinished", "obsolete", "vanished" or empty for a finished translation
    QStringList translations; // one, or one a plural form
};

struct TsFile {
    QString language;
    std::vector<Message> messages;
    QString error;
};

TsFile read(const QString& path)
{
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot read ") + path;
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    bool inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"TS") {
                file.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                message =
                    Message{context, QString(), xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (message.numerus)
                    inTranslation = true;
                else
                    message.translations.append(xml.readElementText());
            } else if (name == u"numerusform" && inTranslation) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement()) {
            if (name == u"translation")
                inTranslation = false;
            else if (name == u"message")
                file.messages.push_back(message);
        }
    }
    if (xml.hasError())
        file.error = path + QStringLiteral(": ") + xml.errorString();
    return file;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

QStringList languages()
{
    return QString::fromUtf8(QUILLANE_LANGUAGES).split(QLatin1Char(','));
}

QString treeFile(const QString& language)
{
    return QStringLiteral(QUILLANE_TRANSLATIONS_DIR "/quillane_") + language + QStringLiteral(".ts");
}

// What a file lacks: the messages not translated, and the translations whose placeholders are not the
// English's. A plural form missing is one that lupdate adds empty for the file's language. No translation holds
// a bidirectional mark, embedding or isolate: the command shows every one as "?", and a right-to-left window
// isolates the names it sets into a sentence itself.
std::vector<std::string> faultsOf(const TsFile& file)
{
    static const QRegularExpression bidirectionalControl(
        QStringLiteral("[\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    std::vector<std::string> faults;
    const auto fault = [&](const Message& message, const QString& what) {
        faults.push_back(
            QString(message.context + QStringLiteral(" \"") + message.source.left(50) + QStringLiteral("\": ") + what)
                .toStdString());
    };
    for (const Message& message : file.messages) {
        if (!message.type.isEmpty())
            fault(message, message.type);
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                fault(message, QStringLiteral("empty"));
            else if (translation.contains(bidirectionalControl))
                fault(message,
                      QStringLiteral("a bidirectional control, which the command shows as \"?\": ") + translation);
            else if (placeholders(translation) != placeholders(message.source))
                fault(message, QStringLiteral("placeholders ") + placeholders(translation).join(QLatin1Char(' ')) +
                                   QStringLiteral(" in ") + translation);
        }
    }
    return faults;
}

TEST(TranslationFiles, OneForEachLanguageListedAndNoOther)
{
    QStringList present = QDir(QStringLiteral(QUILLANE_TRANSLATIONS_DIR))
                              .entryList({QStringLiteral("quillane_*.ts")}, QDir::Files, QDir::Name);
    QStringList listed;
    for (const QString& language : languages())
        listed.append(QFileInfo(treeFile(language)).fileName());
    listed.sort();
    EXPECT_EQ(present, listed) << "a .ts that is not listed in CMakeLists.txt's QUILLANE_LANGUAGES is not built";
    for (const QString& language : languages()) {
        const TsFile file = read(treeFile(language));
        EXPECT_EQ(file.language, language) << "the language attribute sets the plural rules";
    }
}

TEST(TranslationFiles, EveryTextIsTranslatedWithItsPlaceholders)
{
    for (const QString& language : languages()) {
        const TsFile file = read(treeFile(language));
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        EXPECT_FALSE(file.messages.empty()) << language.toStdString();
        for (const std::string& fault : faultsOf(file))
            ADD_FAILURE() << language.toStdString() << ": " << fault;
    }
}

// lupdate run over the sources, as update_translations runs it, on copies: a text added to the code and
// not translated would come in unfinished, one removed or reworded would leave its old entry behind.
TEST(TranslationFiles, AreCurrentWithTheSources)
{
    const TempDir copies;
    QStringList copied;
    for (const QString& language : languages()) {
        const QString copy =
            QString::fromStdString((copies.path() / ("quillane_" + language.toStdString() + ".ts")).string());
        ASSERT_TRUE(QFile::copy(treeFile(language), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copied.append(copy);
    }
    std::vector<std::string> arguments{QUILLANE_LUPDATE};
    for (const QString& option : QString::fromUtf8(QUILLANE_LUPDATE_OPTIONS).split(QLatin1Char('\n')))
        arguments.push_back(option.toStdString());
    arguments.insert(arguments.end(), {"@" QUILLANE_LUPDATE_SOURCES, "-ts"});
    for (const QString& copy : copied)
        arguments.push_back(copy.toStdString());
    const ChildResult lupdate = runChild(arguments, {}, std::chrono::minutes(1));
    ASSERT_TRUE(lupdate.finished);
    ASSERT_EQ(lupdate.exitCode, 0) << lupdate.err;

    for (qsizetype i = 0; i < copied.size(); ++i) {
        const QString language = languages().at(i);
        const TsFile tree = read(treeFile(language));
        const TsFile current = read(copied.at(i));
        for (const std::string& fault : faultsOf(current))
            ADD_FAILURE() << language.toStdString() << ": " << fault;
        const auto texts = [](const TsFile& file) {
            QSet<QString> found;
            for (const Message& message : file.messages)
                found.insert(message.context + QLatin1Char('|') + message.source);
            return found;
        };
        for (const QString& left : texts(tree) - texts(current))
            ADD_FAILURE() << language.toStdString() << ": no longer in the sources: " << left.toStdString();
        for (const QString& added : texts(current) - texts(tree))
            ADD_FAILURE() << language.toStdString() << ": not yet in the .ts: " << added.toStdString();
    }
}

} // namespace
} // namespace quillane::test
