#include "utils/inputvalidators.h"

#include "utils/formservices.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <string>

namespace Poker::utils
{

namespace
{

const char* const kPlayerNamePattern = R"(^[a-zA-Z0-9~!@#$%^&*()_+|`=";%:?*/,.-]*$)";
// Top-level parts of any length from two letters (".museum" is a real one).
const char* const kEmailPattern = R"(\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\.[a-zA-Z]{2,}\b)";
const char* const kDashedNumberPattern = R"(\b[0-9]+-[0-9]+-[0-9]+\b)";
const char* const kAsciiTextPattern = R"(^[a-zA-Z0-9 ~!@#$%^&*()_+|`="';%:?*/,.-]*$)";

bool matches(const char* pattern, const QString& text)
{
    QRegExp expression(QString::fromLatin1(pattern), Qt::CaseSensitive, QRegExp::RegExp);
    return expression.exactMatch(text);
}

QString decoded(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QString decoded(const lum::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

QRegExpValidator* validatorFor(const char* pattern)
{
    return new QRegExpValidator(QRegExp(QString::fromLatin1(pattern)), nullptr);
}

} // namespace

bool isValidPlayerName(const QString& text)
{
    if (!formServices().allowOnlyAlphanumericPlayerName())
        return true;
    return matches(kPlayerNamePattern, text);
}
bool isValidPlayerName(const char* text)
{
    return isValidPlayerName(decoded(text));
}
bool isValidPlayerName(const lum::base::CStringUtf8& text)
{
    return isValidPlayerName(decoded(text));
}

bool isValidEmail(const QString& text)
{
    return matches(kEmailPattern, text);
}
bool isValidEmail(const char* text)
{
    return isValidEmail(decoded(text));
}
bool isValidEmail(const lum::base::CStringUtf8& text)
{
    return isValidEmail(decoded(text));
}

bool isValidDashedNumber(const QString& text)
{
    return matches(kDashedNumberPattern, text);
}
bool isValidDashedNumber(const char* text)
{
    return isValidDashedNumber(decoded(text));
}
bool isValidDashedNumber(const lum::base::CStringUtf8& text)
{
    return isValidDashedNumber(decoded(text));
}

bool isValidAsciiText(const QString& text)
{
    return matches(kAsciiTextPattern, text);
}
bool isValidAsciiText(const char* text)
{
    return isValidAsciiText(decoded(text));
}
bool isValidAsciiText(const lum::base::CStringUtf8& text)
{
    return isValidAsciiText(decoded(text));
}

QRegExpValidator* createPlayerNameValidator()
{
    return validatorFor(kPlayerNamePattern);
}
QRegExpValidator* createEmailValidator()
{
    return validatorFor(kEmailPattern);
}
QRegExpValidator* createDashedNumberValidator()
{
    return validatorFor(kDashedNumberPattern);
}
QRegExpValidator* createAsciiTextValidator()
{
    return validatorFor(kAsciiTextPattern);
}

lum::base::CStringUtf8 buildInputMask(const lum::base::CStringUtf8& phoneTemplate, int number, bool pattern)
{
    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    size_t used = 0;
    std::string out;
    // Bytes are walked one by one: the template's special characters are ASCII, and the bytes
    // of any other character are copied as they are.
    for (const char c : phoneTemplate.toStdString())
    {
        if (c == '.')
        {
            if (used < digits.size())
            {
                const char digit = digits[used++];
                if (!pattern && digit == '9')
                    out += "\\9";
                else
                    out += digit;
            }
            else
                out += pattern ? "\\d" : "9";
        }
        else if (pattern && (c == '(' || c == ')' || c == '+'))
        {
            out += '\\';
            out += c;
        }
        else
            out += c;
    }
    return lum::base::CStringUtf8(out);
}

bool isValidPhoneNumber(const lum::base::CStringUtf8& number, const lum::base::CStringUtf8& phoneTemplate,
                        int countryCode)
{
    QString pattern = QStringLiteral("[0-9]*");
    if (!phoneTemplate.empty() && countryCode != 0)
    {
        int running = countryCode;
        int dots = 0;
        for (const char c : phoneTemplate.toStdString())
        {
            if (c != '.')
                continue;
            if (running == 0)
                ++dots;
            running /= 10;
        }
        pattern = QStringLiteral("\\+%1[0-9]{%2}").arg(countryCode).arg(dots);
    }
    return QRegExp(pattern).exactMatch(decoded(number));
}

} // namespace Poker::utils
