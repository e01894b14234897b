// The room's page templates: one page for every language, its texts from the language's table.
// The pages come out as their copies in each language did (tests/room/pages/ holds those copies as
// the room served them, scripts aside; the German stand-in with the test-control marks the English
// one had gained); the scripts carry the language's texts and number format.
#include "cpagetexts.h"
#include "roomtestsupport.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace roomtest
{
namespace
{

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

std::string withoutScripts(const std::string& page)
{
    return std::regex_replace(page, std::regex("<script>[^]*?</script>\n?"), "");
}

TEST(PageTemplates, EveryPageComesInItsLanguageAsItsCopyDid)
{
    const std::string www =
        (std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www").string();
    Room room({"--http-root", www, "--test-pages"});
    const int port = portAfter(room.output(), "localroom: https 127.0.0.1:");
    ASSERT_GT(port, 0) << room.output();
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path((room.dir() + "/ca.pem").c_str());
    struct CCase
    {
        const char* path;
        const char* expected;
        // Texts of the page (its script's too) in its language.
        std::vector<std::string> texts;
    };
    const CCase cases[] = {
        {"/cashier/main/?locale=en",
         "cashier.en",
         {"toLocaleString('en-US') + '.'", "split(',')", "'Enter an amount such as 50.00'",
          "'No deposit: it is over your deposit limit.'", "'Deposited %1. Your new balance is %2.'",
          "'Enter the nick of the player you send to.'",
          "'transfer-money?nick=' + encodeURIComponent(nick)"}},
        {"/cashier/main/?locale=de",
         "cashier.de",
         {"toLocaleString('de-DE') + ','", "split('.')", "replace(',', '.')",
          "'Geben Sie einen Betrag wie 50,00 ein.'",
          "'Keine Einzahlung: Sie liegt über Ihrem Einzahlungslimit.'",
          "'Keine Einzahlung: ' + (answer.error || 'Fehler')",
          "'Eingezahlt: %1. Ihr neues Guthaben beträgt %2.'", "'Geben Sie den Namen des Empfängers ein.'",
          "'Wird gesendet ...'"}},
        {"/cashier/main/", "cashier.en", {"toLocaleString('en-US')"}},
        {"/site/casino/view/?locale=en",
         "casinolist.en",
         {"{ key: 'all', name: 'All' }, { key: 'table', name: 'Table games' }", "name: 'Live casino' }"}},
        {"/site/casino/view/?locale=de",
         "casinolist.de",
         {"{ key: 'all', name: 'Alle Spiele' }, { key: 'table', name: 'Tischspiele' }",
          "name: 'Live-Casino' }"}},
        {"/site/casino/mini-games/view/?locale=en", "minigames.en", {}},
        {"/site/casino/mini-games/view/?locale=de", "minigames.de", {}},
        {"/site-mac/lucky-spin/view?locale=en", "standin.en", {}},
        {"/site-mac/lucky-spin/view?locale=de", "standin.de", {}},
        // The banner tiles have no copy to match: their looks come from one style sheet.
        {"/site-mac/banners/lobby?locale=en",
         "",
         {"<span id=\"when\">Sunday 18:00, $1,000 guaranteed</span>"}},
        {"/site-mac/banners/lobby?locale=de",
         "",
         {"<span id=\"when\">Sonntag 18:00, $1.000 garantiert</span>"}},
        {"/site-mac/banners/lobby-dark?locale=de",
         "",
         {"<body class=\"dark\">", "<span id=\"when\">Sonntag 18:00, $1.000 garantiert</span>"}},
        {"/site-mac/banners/info.html?locale=en",
         "",
         {"<span id=\"what\">Prizes up to 5,000x the buy-in</span>"}},
        {"/site-mac/banners/info.html?locale=de", "", {"<span id=\"what\">Preise bis zum 5.000-Fachen</span>"}},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.path);
        const auto answer = client.Get(c.path);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(200, answer->status);
        EXPECT_EQ("text/html; charset=utf-8", answer->get_header_value("Content-Type"));
        if (*c.expected != '\0')
            EXPECT_EQ(readFile(sourceFile(std::string("tests/room/pages/") + c.expected + ".expected")),
                      withoutScripts(answer->body));
        for (const std::string& text : c.texts)
            EXPECT_NE(std::string::npos, answer->body.find(text)) << text;
        EXPECT_EQ(std::string::npos, answer->body.find("{{")) << answer->body;
    }
    // The German copies are gone: their addresses answer with nothing of their own.
    EXPECT_FALSE(std::filesystem::exists(www + "/cashier/main/index.de.html"));
    EXPECT_FALSE(std::filesystem::exists(www + "/templates/standin.de.html"));
    EXPECT_FALSE(std::filesystem::exists(www + "/site/casino/view/index.de.html"));
    EXPECT_FALSE(std::filesystem::exists(www + "/site/casino/mini-games/view/index.de.html"));
}

// The casino's game pages the room builds take their texts from the tables: each comes in each
// language as its copy in tests/room/pages (a real game offers both moneys, a demo says so).
TEST(PageTemplates, TheCasinoGamePagesComeInEachLanguageAsTheirCopies)
{
    const std::string www =
        (std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www").string();
    Room room({"--http-root", www});
    const int port = portAfter(room.output(), "localroom: https 127.0.0.1:");
    ASSERT_GT(port, 0) << room.output();
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path((room.dir() + "/ca.pem").c_str());
    for (const char* game : {"roulette", "dice", "baccarat", "blackjack", "demo"})
        for (const char* lang : {"en", "de"})
        {
            const bool demo = std::string(game) == "demo";
            const std::string path = std::string("/site/casino/game/view?casinoGameId=") +
                                     (demo ? "roulette" : game) +
                                     "&casinoIsDemoGame=" + (demo ? "true" : "false") + "&locale=" + lang;
            SCOPED_TRACE(path);
            const auto answer = client.Get(path);
            ASSERT_TRUE(answer) << httplib::to_string(answer.error());
            EXPECT_EQ(200, answer->status);
            const std::string copy =
                std::string("tests/room/pages/casino-") + game + "." + lang + ".expected";
            EXPECT_EQ(readFile(sourceFile(copy)), answer->body);
        }
}

class PageTextsTest : public ::testing::Test
{
protected:
    nettest::TempDir root;

    void SetUp() override
    {
        std::filesystem::create_directories(root.file("strings"));
        nettest::writeFile(root.file("strings/en.txt"),
                           "# a comment=not a text\nhello=Hello\nonly.english=English only\nlang=\r\n"
                           "spaced= two  spaces \nbad line\n");
        nettest::writeFile(root.file("strings/de.txt"), "hello=Hallo\nlang= lang=\"de\"\n");
    }
};

TEST_F(PageTextsTest, KeysTakeTheLanguagesTextsElseTheEnglishOnes)
{
    const localroom::CPageTexts texts(root.path());
    struct CCase
    {
        std::string page;
        std::string language;
        std::string expected;
    };
    const CCase cases[] = {
        {"<p>{{hello}}</p>", "", "<p>Hello</p>"},
        {"<p>{{hello}}</p>", "en", "<p>Hello</p>"},
        {"<p>{{hello}}</p>", "de", "<p>Hallo</p>"},
        {"<html{{lang}}>", "en", "<html>"},
        {"<html{{lang}}>", "de", "<html lang=\"de\">"},
        // A text missing in German is the English one; a language without a table is English.
        {"{{only.english}}", "de", "English only"},
        {"{{hello}}", "fr", "Hello"},
        // Only letters name a table.
        {"{{hello}}", "../de", "Hello"},
        // Texts keep their spaces.
        {"[{{spaced}}]", "de", "[ two  spaces ]"},
        // What no table names stays as written, and so does what is no key.
        {"{{unknown}} {{bad line}} {{}} {{hello", "de", "{{unknown}} {{bad line}} {{}} {{hello"},
        {"{{ a comment}}", "en", "{{ a comment}}"},
        {"no key at all", "de", "no key at all"},
        {"{{hello}}{{hello}}", "de", "HalloHallo"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(c.expected, texts.render(c.page, c.language)) << c.page << " " << c.language;
}

// The pages the room builds take their texts by key, with the same fallbacks.
TEST_F(PageTextsTest, ATableGivesTheLanguagesTextElseTheEnglishOneElseTheKey)
{
    const localroom::CPageTexts texts(root.path());
    const localroom::CPageTexts::CTable german = texts.texts("de");
    EXPECT_EQ("Hallo", german["hello"]);
    EXPECT_EQ("English only", german["only.english"]);
    EXPECT_EQ("unknown", german["unknown"]);
    EXPECT_EQ(nullptr, german.find("unknown"));
    EXPECT_EQ("Hello", texts.texts("../de")["hello"]);
    EXPECT_EQ("Hello", texts.texts("en")["hello"]);
}

// A text the German table lacks would show in English on a German page: the room's two tables
// name the same keys.
TEST(PageTemplates, TheGermanTableHasATextForEveryEnglishOne)
{
    const auto keys = [](const std::string& table)
    {
        std::set<std::string> names;
        std::istringstream lines(table);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != '#' && line.find('=') != std::string::npos)
                names.insert(line.substr(0, line.find('=')));
        return names;
    };
    const std::set<std::string> english = keys(readFile(sourceFile("localroom/data/www/strings/en.txt")));
    const std::set<std::string> german = keys(readFile(sourceFile("localroom/data/www/strings/de.txt")));
    EXPECT_GT(english.size(), 100u);
    EXPECT_EQ(english, german);
}

} // namespace
} // namespace roomtest
