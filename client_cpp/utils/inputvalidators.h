#pragma once

#include "lum/base/cstringutf8.h"

#include <QString>

class QRegExpValidator;

namespace Poker::utils
{

// Whole-text checks of what the player types in the account forms. UTF-8 texts are decoded
// first; no pattern admits a character outside ASCII.

// The player-name pattern while the server's "AllowOnlyAlphanumericCharactersInPlayerName"
// is on (the default); every text passes while it is off.
bool isValidPlayerName(const QString& text);
bool isValidPlayerName(const char* text);
bool isValidPlayerName(const lum::base::CStringUtf8& text);
// Letters, digits and "+._-" before the '@'; a dotted domain ending in a top-level part of two
// or more letters.
bool isValidEmail(const QString& text);
bool isValidEmail(const char* text);
bool isValidEmail(const lum::base::CStringUtf8& text);
// Three digit runs joined by two hyphens.
bool isValidDashedNumber(const QString& text);
bool isValidDashedNumber(const char* text);
bool isValidDashedNumber(const lum::base::CStringUtf8& text);
// Printable ASCII without brackets, braces, angle brackets and the backslash.
bool isValidAsciiText(const QString& text);
bool isValidAsciiText(const char* text);
bool isValidAsciiText(const lum::base::CStringUtf8& text);

// New validators over the patterns, without a parent (the caller owns them). The player-name
// one applies its pattern whatever the server says.
QRegExpValidator* createPlayerNameValidator();
QRegExpValidator* createEmailValidator();
QRegExpValidator* createDashedNumberValidator();
QRegExpValidator* createAsciiTextValidator();

// A phone template ('.' one digit, everything else copied) with the number's digits in place
// of its first dots. Pattern form escapes '(', ')' and '+' and writes a free dot as "\d"; input
// mask form writes a taken 9 as "\9" and a free dot as "9". Characters outside ASCII are copied.
lum::base::CStringUtf8 buildInputMask(const lum::base::CStringUtf8& phoneTemplate, int number, bool pattern);
// '+', the country code and exactly as many digits as the template has dots after the code's
// own; any run of digits for an empty template or a code of 0.
bool isValidPhoneNumber(const lum::base::CStringUtf8& number, const lum::base::CStringUtf8& phoneTemplate,
                        int countryCode);

} // namespace Poker::utils
