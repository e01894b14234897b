// Player-name, e-mail, digit-group and ASCII checks; phone masks and numbers.
#include "formsfixture.h"

#include "utils/inputvalidators.h"

#include <QRegExpValidator>

#include <gtest/gtest.h>

#include <memory>

namespace test_inputvalidators
{

using namespace Poker::utils;
using lum::base::CStringUtf8;

struct CCheckCase
{
    const char* text;
    bool valid;
};

// With the flag on, the char pointer, CStringUtf8 and QString overloads must give the same verdict
// for each text. With it off, even "two words" must pass.
TEST(InputValidators, PlayerNameFollowsTheServerFlag)
{
    formstest::CFakeFormServices services;
    // Declared after the fake services, so it is destroyed before them.
    formstest::CFormServicesGuard guard(services);
    // An empty name passes. A blank, an apostrophe, square or angle brackets, a backslash and the
    // UTF-8 bytes of a non-ASCII letter each fail, while the long run of other punctuation is
    // accepted.
    const CCheckCase cases[] = {
        {"", true},           {"Player_01", true}, {"a~!@#$%^&*()_+|`=\";:?/,.-", true},
        {"two words", false}, {"o'neil", false},   {"J\xc3\xbcrgen", false},
        {"a[b]", false},      {"back\\", false},   {"<x>", false},
    };
    for (const CCheckCase& c : cases)
    {
        // Set again on every pass, because the end of the previous pass switched it off.
        services.m_alphanumericOnly = true;
        EXPECT_EQ(c.valid, isValidPlayerName(c.text)) << c.text;
        EXPECT_EQ(c.valid, isValidPlayerName(CStringUtf8(c.text))) << c.text;
        EXPECT_EQ(c.valid, isValidPlayerName(QString::fromUtf8(c.text))) << c.text;
        services.m_alphanumericOnly = false;
        EXPECT_TRUE(isValidPlayerName(c.text)) << c.text;
    }
    // The validator object applies the pattern whatever the server says.
    std::unique_ptr<QRegExpValidator> validator(createPlayerNameValidator());
    // The flag is still off from the last pass, so a rejection here shows that the validator
    // object does not depend on it. QValidator::validate takes its text and position by non-const
    // reference, hence the named variables. Invalid, unlike Intermediate, means that further
    // typing cannot repair the text.
    QString blank = QStringLiteral("a b");
    int pos = 0;
    EXPECT_EQ(QValidator::Invalid, validator->validate(blank, pos));
}

TEST(InputValidators, EmailDashedNumberAndAsciiText)
{
    const CCheckCase emails[] = {
        {"", false},          {"a@b.com", true},         {"first.last+tag@mail.sub.example.org", true},
        {"x@y.museum", true}, {"x@y.c", false},          {"+a@b.com", false},
        {".a@b.com", false},  {"-a@b.com", false},       {"a b@c.com", false},
        {"a@b", false},       {"\xc3\xbc@b.com", false}, {"a@b.com ", false},
    };
    for (const CCheckCase& c : emails)
    {
        EXPECT_EQ(c.valid, isValidEmail(c.text)) << c.text;
        EXPECT_EQ(c.valid, isValidEmail(CStringUtf8(c.text))) << c.text;
    }
    // The passing texts are three digit groups of varying length joined by single dashes. Two
    // groups, blanks as separators, or a dash at either end fail.
    const CCheckCase dashed[] = {{"", false},       {"1-2-3", true},  {"123-45-6789", true},
                                 {"12-345", false}, {"1 2 3", false}, {"-1-2-3", false},
                                 {"1-2-3-", false}};
    for (const CCheckCase& c : dashed)
        EXPECT_EQ(c.valid, isValidDashedNumber(c.text)) << c.text;
    // The check is narrower than ASCII: square brackets, braces and the backslash are refused
    // along with the UTF-8 letter, while quotes, "=" and ";" pass.
    const CCheckCase ascii[] = {{"", true},      {"Hello 'world' = 1;", true}, {"a[b", false},
                                {"a\\b", false}, {"caf\xc3\xa9", false},       {"{x}", false}};
    for (const CCheckCase& c : ascii)
        EXPECT_EQ(c.valid, isValidAsciiText(c.text)) << c.text;

    std::unique_ptr<QRegExpValidator> email(createEmailValidator());
    QString address = QStringLiteral("a@b.info");
    int pos = 0;
    EXPECT_EQ(QValidator::Acceptable, email->validate(address, pos));
    std::unique_ptr<QRegExpValidator> digits(createDashedNumberValidator());
    QString groups = QStringLiteral("12-3-4");
    EXPECT_EQ(QValidator::Acceptable, digits->validate(groups, pos));
    // With no Qt parent the unique_ptr is the only owner; a parent would delete the validator a
    // second time.
    EXPECT_EQ(nullptr, digits->parent());
}

// Each dot of the template is one digit. The country code fills dots from the left, and the rest
// become "9", Qt's mask character for a digit, or \d when a pattern is wanted.
TEST(InputValidators, InputMaskAndPatternFromATemplate)
{
    const CStringUtf8 phone("+. (...) ...-..-..");
    struct Case
    {
        CStringUtf8 phoneTemplate;
        int number;
        bool pattern;
        const char* expected;
    };
    // Code 79 puts 7 in the first dot and an escaped 9 in the second, since a bare 9 in a mask
    // would let the user type any digit there. Codes 0 and -5 fill nothing. The two dots of ".."
    // take only the first two digits of 12345. In pattern form the plus and the parentheses are
    // escaped too.
    const Case cases[] = {
        {phone, 7, false, "+7 (999) 999-99-99"},
        {phone, 7, true, R"(\+7 \(\d\d\d\) \d\d\d-\d\d-\d\d)"},
        {phone, 79, false, R"(+7 (\999) 999-99-99)"},
        {phone, 0, false, "+9 (999) 999-99-99"},
        {phone, -5, true, R"(\+\d \(\d\d\d\) \d\d\d-\d\d-\d\d)"},
        {CStringUtf8(".."), 12345, false, "12"},
        {CStringUtf8("\xe2\x98\x8e ."), 5, false, "\xe2\x98\x8e 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, buildInputMask(c.phoneTemplate, c.number, c.pattern).toStdString())
            << c.number << " " << c.pattern;
}

// The template has 11 dots, so a valid number is a plus, the code and enough digits to make 11 in
// all: "+7" needs ten more and "+49" nine more.
TEST(InputValidators, PhoneNumberAfterTheCountryCode)
{
    const CStringUtf8 phone("+. (...) ...-..-..");
    struct Case
    {
        const char* number;
        CStringUtf8 phoneTemplate;
        int code;
        bool valid;
    };
    // Typed separators fail even where the template has them. Without a template an empty text or
    // bare digits pass but a plus does not, and with code 0 the short "555" passes although the
    // template has 11 dots.
    const Case cases[] = {
        {"+71234567890", phone, 7, true},   {"+7123456789", phone, 7, false},
        {"+712345678901", phone, 7, false}, {"+7 123 456-78-90", phone, 7, false},
        {"+81234567890", phone, 7, false},  {"+49123456789", phone, 49, true},
        {"", CStringUtf8(), 7, true},       {"0123", CStringUtf8(), 7, true},
        {"+1", CStringUtf8(), 7, false},    {"555", phone, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, isValidPhoneNumber(c.number, c.phoneTemplate, c.code))
            << c.number << " " << c.code;
}

} // namespace test_inputvalidators
