/*
 * Turns the text that names a server into an option string for the driver, or into a refusal. The
 * text is trimmed, a bare name is wrapped as a service, and libpq's own parser splits it into
 * options, which are then checked and quoted afresh. Callers look at refusal first: options is
 * filled only when there is none. The passphrase hook stands apart from this and applies to the
 * whole process.
 */
#include "ServerConnection.h"

#include <QStringList>
#include <libpq-fe.h>
#include <memory>

namespace myovera::serverconnection {

namespace {

constexpr int ConnectTimeoutSeconds = 8;

struct OptionsDeleter {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

// Quotes a value for a libpq connection string. Backslashes are doubled first; the other way
// round, the backslash put before a quote would be doubled too. So it's\me becomes 'it\'s\\me'.
QString quoted(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool isSecret(const char* keyword) {
    return qstrcmp(keyword, "password") == 0 || qstrcmp(keyword, "sslpassword") == 0;
}

// A password given as a key or in the user part of an address.
bool mayHoldSecret(const QString& text) {
    return text.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           text.contains(QLatin1Char('@'));
}

// A bare name is a service of the service file.
bool isServiceName(const QString& text) {
    return !text.contains(QLatin1Char('=')) && !text.contains(QLatin1String("://"));
}

// No passphrase: the key cannot be read.
int noPassphrase(char* buffer, int size, PGconn*) {
    if (size > 0)
        buffer[0] = '\0';
    return 0;
}

} // namespace

void neverAskForKeyPassphrase() {
    PQsetSSLKeyPassHook_OpenSSL(noPassphrase);
}

ConnectOptions connectOptions(const QString& input) {
    ConnectOptions result;
    const QString text = input.trimmed();
    if (text.isEmpty()) {
        result.refusal = Refusal::Unreadable;
        return result;
    }
    const QString conninfo = isServiceName(text) ? QStringLiteral("service=") + quoted(text) : text;

    char* message = nullptr;
    // The parser fills in no defaults and does not look up the service. On an error it returns
    // null and may have allocated message, which PQfreemem releases.
    std::unique_ptr<PQconninfoOption, OptionsDeleter> parsed(
        PQconninfoParse(conninfo.toUtf8().constData(), &message));
    if (!parsed) {
        result.refusal = Refusal::Unreadable;
        // The library quotes pieces of the text, which may hold a password.
        if (message && !mayHoldSecret(text))
            result.detail = QString::fromUtf8(message).trimmed();
        PQfreemem(message);
        return result;
    }

    QStringList pairs;
    bool timeoutGiven = false;
    for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
        // The parser lists the keywords it knows; one that the text leaves out has no value.
        if (!option->val)
            continue;
        if (isSecret(option->keyword)) {
            result.refusal = Refusal::Password;
            return result;
        }
        const QString value = QString::fromUtf8(option->val);
        // The driver reads ';' as a separator between options.
        if (value.contains(QLatin1Char(';'))) {
            result.refusal = Refusal::Unreadable;
            result.detail = QStringLiteral("\";\" in %1").arg(QLatin1String(option->keyword));
            return result;
        }
        timeoutGiven = timeoutGiven || qstrcmp(option->keyword, "connect_timeout") == 0;
        pairs.append(QLatin1String(option->keyword) + QLatin1Char('=') + quoted(value));
    }
    // Thus host=db1 alone becomes host='db1' connect_timeout=8.
    if (!timeoutGiven)
        pairs.append(QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds));
    result.options = pairs.join(QLatin1Char(' '));
    return result;
}

} // namespace myovera::serverconnection
