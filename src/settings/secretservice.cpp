// The Secret Service over QtDBus: a search, and a password read through an encrypted session.
#include "settings/secretservice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QUtf8StringView>
#include <memory>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <optional>

namespace quillane::secretservice {
namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
// The IETF 1024-bit group with SHA-256 HKDF and AES-128-CBC: what libsecret uses, which every Secret Service offers.
const QString encryptedAlgorithm = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");
constexpr int aesKeyBytes = 16;
constexpr int aesBlockBytes = 16;

// The session bus's connection is read and written on a thread of Qt's own. libdbus stops reading a
// connection while the answers it holds pass its bound (63 MiB) and starts again from whichever thread next
// sends or frees an answer; from any thread but the connection's own, Qt cannot start it again, and every
// later answer on the session bus is lost. So every call of these goes out, and every answer is let go of,
// on the connection's thread, and a service that answers with a huge message spoils nothing beyond its call.
template <typename Work> void onConnectionThread(Work&& work)
{
    QObject* connectionSide = QDBusConnection::sessionBus().interface();
    if (!connectionSide || connectionSide->thread() == QThread::currentThread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(connectionSide, std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

// An answer, let go of on the connection's thread.
class Answer {
public:
    Answer(QDBusPendingCall pending, QDBusMessage message)
        : m_pending(std::move(pending)), m_message(std::move(message))
    {
    }
    ~Answer()
    {
        onConnectionThread([this] {
            m_message = QDBusMessage();
            m_pending = QDBusPendingCall::fromCompletedCall(QDBusMessage());
        });
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    const QDBusMessage& message() const { return m_message; }

private:
    QDBusPendingCall m_pending;
    QDBusMessage m_message;
};

// A method call answered, or the error it ended with; waits in a local event loop that holds back user input,
// so that no click reaches a window meanwhile, and never past deadline.
std::unique_ptr<Answer> call(const QString& path, const QString& interface, const QString& method,
                             const QVariantList& arguments, QDeadlineTimer deadline, bool autoStart = true)
{
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(autoStart);
    const qint64 remaining = deadline.remainingTime();
    if (remaining == 0) {
        const QDBusMessage error = message.createErrorReply(QDBusError::NoReply, QStringLiteral("out of time"));
        return std::make_unique<Answer>(QDBusPendingCall::fromCompletedCall(error), error);
    }
    std::optional<QDBusPendingCall> pending;
    onConnectionThread([&] {
        pending = QDBusConnection::sessionBus().asyncCall(message, remaining < 0 ? -1 : static_cast<int>(remaining));
    });
    QDBusMessage reply;
    {
        QDBusPendingCallWatcher watcher(*pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        if (!watcher.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        reply = watcher.reply();
    }
    return std::make_unique<Answer>(std::move(*pending), std::move(reply));
}

bool timedOut(const QString& error)
{
    return error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
           error == QLatin1String("org.freedesktop.DBus.Error.Timeout");
}

struct BignumFree {
    void operator()(BIGNUM* number) const { BN_clear_free(number); }
};
struct ContextFree {
    void operator()(BN_CTX* context) const { BN_CTX_free(context); }
};
struct KdfFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Bignum = std::unique_ptr<BIGNUM, BignumFree>;

// This side of a Diffie-Hellman exchange in the IETF 1024-bit group (generator 2), and the AES key it agrees on.
class KeyExchange {
public:
    KeyExchange()
        : m_context(BN_CTX_new()), m_prime(BN_get_rfc2409_prime_1024(nullptr)), m_private(BN_secure_new()),
          m_public(BN_new())
    {
        Bignum generator(BN_new());
        m_ready = m_context && m_prime && m_private && m_public && generator && BN_set_word(generator.get(), 2) &&
                  BN_priv_rand(m_private.get(), BN_num_bits(m_prime.get()) - 1, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
        if (m_ready) {
            BN_set_flags(m_private.get(), BN_FLG_CONSTTIME);
            m_ready = BN_mod_exp(m_public.get(), generator.get(), m_private.get(), m_prime.get(), m_context.get());
        }
    }

    bool ready() const { return m_ready; }

    QByteArray publicKey() const
    {
        QByteArray bytes(BN_num_bytes(m_public.get()), '\0');
        BN_bn2bin(m_public.get(), reinterpret_cast<unsigned char*>(bytes.data()));
        return bytes;
    }

    // The key both sides derive from the peer's public key: HKDF-SHA256, no salt and no info, over the shared
    // secret as wide as the prime.
    std::optional<QByteArray> aesKey(const QByteArray& peerPublic) const
    {
        Bignum peer(BN_bin2bn(reinterpret_cast<const unsigned char*>(peerPublic.constData()),
                              static_cast<int>(peerPublic.size()), nullptr));
        Bignum limit(BN_dup(m_prime.get()));
        Bignum shared(BN_secure_new());
        // 1 < peer < prime - 1, or the secret could be forced to a known value.
        if (!peer || !limit || !shared || !BN_sub_word(limit.get(), 1) || BN_cmp(peer.get(), BN_value_one()) <= 0 ||
            BN_cmp(peer.get(), limit.get()) >= 0 ||
            !BN_mod_exp(shared.get(), peer.get(), m_private.get(), m_prime.get(), m_context.get()))
            return std::nullopt;
        const int width = BN_num_bytes(m_prime.get());
        auto* secret = static_cast<unsigned char*>(OPENSSL_secure_malloc(static_cast<std::size_t>(width)));
        if (!secret)
            return std::nullopt;
        QByteArray key(aesKeyBytes, '\0');
        std::size_t keyLength = aesKeyBytes;
        const std::unique_ptr<EVP_PKEY_CTX, KdfFree> kdf(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
        const bool derived = BN_bn2binpad(shared.get(), secret, width) == width && kdf &&
                             EVP_PKEY_derive_init(kdf.get()) > 0 && EVP_PKEY_CTX_set_hkdf_md(kdf.get(), EVP_sha256()) > 0 &&
                             EVP_PKEY_CTX_set1_hkdf_key(kdf.get(), secret, width) > 0 &&
                             EVP_PKEY_derive(kdf.get(), reinterpret_cast<unsigned char*>(key.data()), &keyLength) > 0 &&
                             keyLength == aesKeyBytes;
        OPENSSL_secure_clear_free(secret, static_cast<std::size_t>(width));
        return derived ? std::optional<QByteArray>(key) : std::nullopt;
    }

private:
    std::unique_ptr<BN_CTX, ContextFree> m_context;
    Bignum m_prime;
    Bignum m_private;
    Bignum m_public;
    bool m_ready = false;
};

std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& sealed)
{
    if (iv.size() != aesBlockBytes || sealed.isEmpty() || sealed.size() % aesBlockBytes != 0)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> cipher(EVP_CIPHER_CTX_new());
    QByteArray plain(sealed.size(), '\0');
    int written = 0;
    int last = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (!cipher ||
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) != 1 ||
        EVP_DecryptUpdate(cipher.get(), out, &written, in, static_cast<int>(sealed.size())) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), out + written, &last) != 1)
        return std::nullopt;
    plain.truncate(written + last);
    return plain;
}

// A text secret as libsecret's password calls hand it out: marked as text, or unmarked (as older keyrings
// stored passwords) and valid UTF-8.
bool isTextSecret(const QString& contentType, const QByteArray& bytes)
{
    if (contentType == QLatin1String("text/plain"))
        return true;
    if (!contentType.isEmpty() && contentType != QLatin1String("application/octet-stream"))
        return false;
    // Checked as a whole: a QStringDecoder's decode() decodes nothing until its result is made a string.
    return QUtf8StringView(bytes).isValidUtf8();
}

// The secret of item through an encrypted session, as sent; nothing on any failure. The session is closed after.
std::optional<QByteArray> secretOf(const QDBusObjectPath& item, QDeadlineTimer deadline, bool& outOfTime)
{
    const KeyExchange exchange;
    if (!exchange.ready())
        return std::nullopt;
    const std::unique_ptr<Answer> openedAnswer =
        call(servicePath, serviceInterface, QStringLiteral("OpenSession"),
             {encryptedAlgorithm, QVariant::fromValue(QDBusVariant(exchange.publicKey()))}, deadline);
    const QDBusMessage& opened = openedAnswer->message();
    if (opened.type() != QDBusMessage::ReplyMessage || opened.signature() != QLatin1String("vo")) {
        outOfTime = timedOut(opened.errorName());
        return std::nullopt;
    }
    const QByteArray peer = qdbus_cast<QDBusVariant>(opened.arguments().at(0)).variant().toByteArray();
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(opened.arguments().at(1));
    const std::optional<QByteArray> key = exchange.aesKey(peer);
    std::optional<QByteArray> secret;
    if (key) {
        const std::unique_ptr<Answer> answer = call(item.path(), QStringLiteral("org.freedesktop.Secret.Item"),
                                                    QStringLiteral("GetSecret"), {QVariant::fromValue(session)},
                                                    deadline);
        const QDBusMessage& got = answer->message();
        outOfTime = timedOut(got.errorName());
        if (got.type() == QDBusMessage::ReplyMessage && got.signature() == QLatin1String("(oayays)")) {
            const QDBusArgument structure = qvariant_cast<QDBusArgument>(got.arguments().at(0));
            QDBusObjectPath itsSession;
            QByteArray parameters;
            QByteArray sealed;
            QString contentType;
            structure.beginStructure();
            structure >> itsSession >> parameters >> sealed >> contentType;
            structure.endStructure();
            secret = decrypt(*key, parameters, sealed);
            if (secret && !isTextSecret(contentType, *secret))
                secret.reset();
        }
    }
    // Not waited for: nothing depends on its answer.
    QDBusMessage close = QDBusMessage::createMethodCall(serviceName, session.path(),
                                                        QStringLiteral("org.freedesktop.Secret.Session"),
                                                        QStringLiteral("Close"));
    close.setAutoStartService(false);
    onConnectionThread([&] { QDBusConnection::sessionBus().send(close); });
    return secret;
}

} // namespace

Search searchItems(const Attributes& attributes, QDeadlineTimer deadline, bool autoStart)
{
    qDBusRegisterMetaType<Attributes>();
    const std::unique_ptr<Answer> answer = call(servicePath, serviceInterface, QStringLiteral("SearchItems"),
                                                {QVariant::fromValue(attributes)}, deadline, autoStart);
    const QDBusMessage& reply = answer->message();
    Search search;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        search.error = reply.errorName();
        return search;
    }
    if (reply.signature() != QLatin1String("aoao")) {
        search.error = QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature");
        return search;
    }
    search.answered = true;
    search.unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
    search.locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    return search;
}

Lookup lookUpPassword(const Attributes& identifying, const Attributes& exact, QDeadlineTimer deadline)
{
    using Outcome = Lookup::Outcome;
    Attributes all = identifying;
    all.insert(exact);
    const Search matching = searchItems(all, deadline);
    if (!matching.answered)
        return {timedOut(matching.error) ? Outcome::NoAnswer : Outcome::Undecided, {}};
    // A locked item may need a prompt, and no item here need not mean no key: the usual way may keep it elsewhere.
    if (matching.unlocked.isEmpty())
        return {Outcome::Undecided, {}};
    bool outOfTime = false;
    std::optional<QByteArray> secret = secretOf(matching.unlocked.first(), deadline, outOfTime);
    if (!secret)
        return {outOfTime ? Outcome::NoAnswer : Outcome::Undecided, {}};
    // A password is a C string to libsecret: it ends at the first NUL.
    const qsizetype end = secret->indexOf('\0');
    if (end >= 0)
        secret->truncate(end);
    return {Outcome::Found, *secret};
}

} // namespace quillane::secretservice
