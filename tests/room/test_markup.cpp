// The room's one escaper of markup and one quoter of JSON.
#include "markup.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using localroom::escapeMarkup;
using localroom::jsonQuoted;

// One row of a table: text goes in and expected must come back exactly. Both are std::string,
// because a plain C string would end at the NUL that one JSON row holds.
struct CCase
{
    std::string text;
    std::string expected;
};

TEST(Markup, EscapesWhatMarkupGivesAMeaning)
{
    // An entity already in the text has its ampersand escaped again, so a text passed through
    // escapeMarkup twice comes out different from one passed through once.
    const CCase cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&amp;", "&amp;amp;"},
        // Either quote may close an attribute.
        {"a\" onclick=\"x", "a&quot; onclick=&quot;x"},
        {"Hold'em' onload='x", "Hold&#39;em&#39; onload=&#39;x"},
        {"Überweisen – ♠", "Überweisen – ♠"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(escapeMarkup(c.text), c.expected) << c.text;
}

TEST(Markup, QuotesJsonKeepingEveryCharacter)
{
    // The length 7 counts three letters, the NUL and three more letters; without it the string
    // would end before the NUL.
    const CCase cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path", "\"C:\\\\path\""},
        // Control characters are escaped, never dropped.
        {"two\nlines", "\"two\\nlines\""},
        {"a\tb\rc", "\"a\\tb\\rc\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"Guthaben: 2.500,00 €", "\"Guthaben: 2.500,00 €\""},
        {"</p>", "\"</p>\""},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(jsonQuoted(c.text), c.expected) << c.text;
}

} // namespace
