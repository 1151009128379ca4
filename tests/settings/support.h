// What the settings tests share: helper processes with bounded waits, the key entry as other keychain clients
// see it, and a scan of a folder for a secret.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable values in GoogleTest messages.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
QT_END_NAMESPACE

namespace quillane::test {

// Names the rows of a test table after their name field.
struct RowName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

struct ProcessResult {
    bool finished = false; // false: it did not end within the bound and was killed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ok() const { return finished && exitCode == 0; }
    std::string describe() const;
};

// Runs a program to its end (at most a minute), feeding it input.
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                         const QByteArray& input = {});

// The helper program (probe.cpp) and its "name=hex" output lines, decoded.
QString probeProgram();
QString hexArg(const QString& text);
QMap<QString, QByteArray> probeValues(const QByteArray& output);

// A text that no earlier run can have left anywhere.
QString uniqueText(const QString& prefix);

// Regular files below root, symbolic links not followed, whose bytes contain any of needles; paths relative to root.
QStringList filesContaining(const QString& root, const QList<QByteArray>& needles);

// The API key entry as any Secret Service client sees it, through secret-tool (libsecret), not through QtKeychain.
// Waits a bounded time for a Secret Service to own its name on the session bus.
bool waitForSecretService();
// Removes every entry for the key's service and account, whatever its other attributes.
void clearKeyEntries();
int keyEntryCount();
// The entry's bytes, or nothing when there is no entry.
std::optional<QByteArray> keyEntryBytes();
// Writes an entry with the attributes our own entries have, holding bytes as they are; type is QtKeychain's mark
// of its form ("base64" for binary data).
bool storeRawKeyEntry(const QByteArray& bytes, const QString& type = QStringLiteral("plaintext"));

} // namespace quillane::test
