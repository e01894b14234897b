#include "scl/base/secretmask.h"

#include <QRegularExpression>

namespace Poker::scl
{

namespace
{

// A parameter name that holds a secret: the word alone or ending a longer name
// ("sessionAuth", "access_token", "activationCode", "new_password").
const QString kSecretName =
    QStringLiteral("[A-Za-z0-9_.-]*(?:auth|authorization|token|password|passwd|code)");

const QRegularExpression& parameterPattern()
{
    // name=value in a query, a fragment or a form, the '=' and separators possibly percent-encoded.
    static const QRegularExpression pattern(
        QStringLiteral("(^|[?&#;,\\s'\"(\\[]|%26|%3F|%23)(") + kSecretName +
            QStringLiteral(")(=|%3D)(?!\\*\\*\\*)((?:(?!%26|%23)[^&#;\\s'\"<>)\\]])+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& jsonPattern()
{
    // "name": "value" or name: value in JSON or a script's object.
    static const QRegularExpression pattern(
        QStringLiteral("([\"']?(") + kSecretName +
            QStringLiteral(")[\"']?\\s*:\\s*)([\"'])(?!\\*\\*\\*)[^\"']*\\3"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& headerPattern()
{
    // "Authorization: Bearer xyz", "Proxy-Authorization: Basic xyz", "authorization=Bearer xyz".
    static const QRegularExpression pattern(
        QStringLiteral("\\b((?:proxy-)?authorization\\s*[:=]\\s*(?:(?:bearer|basic|digest|token)\\s+)?)"
                       "(?!\\*\\*\\*)[^\\s,;&'\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& userInfoPattern()
{
    // scheme://user:password@host
    static const QRegularExpression pattern(
        QStringLiteral("(\\b[a-z][a-z0-9+.-]*://[^/\\s:@]*:)(?!\\*\\*\\*@)[^/\\s@]*@"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QString maskSecrets(const QString& text)
{
    QString result = text;
    result.replace(headerPattern(), QStringLiteral("\\1***"));
    result.replace(userInfoPattern(), QStringLiteral("\\1***@"));
    result.replace(parameterPattern(), QStringLiteral("\\1\\2\\3***"));
    result.replace(jsonPattern(), QStringLiteral("\\1\\3***\\3"));
    return result;
}

} // namespace Poker::scl
