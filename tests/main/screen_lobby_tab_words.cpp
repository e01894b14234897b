// The main lobby's words per tab against the local room, in English and German: the game-type
// banner under the list names what the tab lists (Chinese poker, Rummy, not one of the cash
// games), Rummy's banner says nothing of poker (no jackpot, no poker games to open), every shown
// caption naming cash games uses the one word of its language, and every shown word fits its
// control, the Omaha row's "Omaha 5 H/L" among them ("lobby-tab-words-<tab>[-de].png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "scl/ui/ibanner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lobbytabwordsflowtest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The program's language for its next start, in the settings of the run's home.
void presetLobbyLanguage(const char* locale)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", locale);
}

// A tab as the player reaches it (its button's caption), the title the banner under its list then
// shows, and whether the banner may speak of poker (the poker jackpot, poker games to open).
struct CTabWords
{
    const char* tab;
    const char* banner;
    const char* shot;
    bool poker = true;
};

// The lobby's words in one language: the one word it uses for cash games and its tabs' banners.
struct CLanguageWords
{
    const char* locale;
    const char* cashGames;
    std::vector<CTabWords> tabs;
};

// The answer of the game-type banner's page to the script; what stands in the way, in brackets.
std::string askBanner(Poker::forms::CMainLobby& lobby, const char* script)
{
    auto* banner = dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(lobby.gameTypeBannerPanel());
    if (banner == nullptr || banner->banner() == nullptr)
        return "(no banner)";
    if (!Poker::scl::WIN(banner)->isVisible())
        return "(banner hidden)";
    const std::string answer = banner->banner()->evaluateJavaScript(script).toStdString();
    return answer.empty() ? "(page not loaded)" : answer;
}

// The game-type banner's title as its page shows it: a page told the type by the lobby once it was
// told, a page of the view's own at once.
std::string bannerTitle(Poker::forms::CMainLobby& lobby)
{
    return askBanner(lobby,
                     "(typeof SetPanelType !== 'function' ||"
                     " (window.__calls || []).some(function (c) { return c.name === 'SetPanelType'; }))"
                     " ? document.getElementById('title').textContent : '(type not told)'");
}

// The poker words the banner's page shows (the jackpot, poker games it offers to open), each once.
std::vector<std::string> bannerPokerWords(Poker::forms::CMainLobby& lobby)
{
    const QString shown = QString::fromStdString(askBanner(lobby, "document.body.innerText"));
    // Words that run together (two links) count each.
    const QRegularExpression poker("jackpot|hold'em|spins?|poker", QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> words;
    for (QRegularExpressionMatchIterator it = poker.globalMatch(shown); it.hasNext();)
    {
        const std::string word = it.next().captured(0).toStdString();
        if (std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
    }
    return words;
}

// The lobby's shown captions that name cash games (the banner's title among them), each once.
std::vector<std::string> cashGamesWords(Poker::forms::CMainLobby& lobby, const std::string& banner)
{
    const QRegularExpression cash("\\bcash[- ]?(games?|spiele)\\b",
                                  QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> words;
    const auto note = [&words, &cash](QString text)
    {
        text.replace("&&", "&");
        const QRegularExpressionMatch match = cash.match(text);
        if (match.hasMatch() &&
            std::find(words.begin(), words.end(), match.captured(0).toStdString()) == words.end())
            words.push_back(match.captured(0).toStdString());
    };
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QWidget* widget : form->findChildren<QWidget*>())
    {
        if (!widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            note(label->text());
    }
    if (!banner.empty() && banner.front() != '(')
        note(QString::fromStdString(banner));
    return words;
}

class LobbyTabWordsFlow : public ::testing::TestWithParam<CLanguageWords>
{
protected:
    void TearDown() override
    {
        presetLobbyLanguage("en");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
};

} // namespace

// The words of the lobby's tabs as the player reads them, per language: on each tab the banner under
// the list names what the tab lists (Rummy is not one of the cash games, nor is its banner about
// poker), every shown caption
// naming cash games uses the one word of its language, and no shown word is cut by its control
// ("lobby-tab-words-<tab>[-de].png").
TEST_P(LobbyTabWordsFlow, EachTabsBannerNamesItsGamesAndCashGamesHaveOneWord)
{
    const CLanguageWords& language = GetParam();
    const bool german = std::string(language.locale) == "de";
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    // The room's own pages (the game-type banner among them) in the folder its web side serves.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    presetLobbyLanguage(language.locale);
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> words;
    std::vector<std::string> cut;
    std::vector<std::vector<std::string>> pokerWords;
    bool loggedIn = false;
    const int code = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            programtest::CLoginFormCloser closer;
            // The release notes the room may offer after the login cover the banner: the player
            // closes them.
            const programtest::CReleaseNotesCloser notesCloser;
            loggedIn = programtest::loginThroughModel(windows, kPlayer, kPassword);
            if (!loggedIn)
                return 4;
            for (const CTabWords& tab : language.tabs)
            {
                std::string title;
                programtest::waitUntil(
                    [&] { return programtest::clickCaption(lobby, QString::fromUtf8(tab.tab)); },
                    roomtest::kLimit);
                programtest::waitUntil(
                    [&]
                    {
                        title = bannerTitle(lobby);
                        return title == tab.banner;
                    },
                    roomtest::kLimit);
                titles.push_back(title);
                words.push_back(cashGamesWords(lobby, title));
                programtest::waitForPagesDrawn([&] { return widget; }, tab.tab);
                cut.push_back(programtest::cutLobbyWords(widget));
                pokerWords.push_back(bannerPokerWords(lobby));
                const std::string shot = std::string("lobby-tab-words-") + tab.shot + (german ? "-de" : "");
                widget->grab().save(programtest::screenshotPath(shot.c_str()));
            }
            return 0;
        });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(loggedIn);
    ASSERT_EQ(titles.size(), language.tabs.size());
    ASSERT_EQ(cut.size(), language.tabs.size());
    ASSERT_EQ(pokerWords.size(), language.tabs.size());
    for (size_t i = 0; i < language.tabs.size(); ++i)
    {
        EXPECT_EQ(titles[i], language.tabs[i].banner) << "the banner on " << language.tabs[i].tab;
        for (const std::string& word : words[i])
            EXPECT_EQ(word, language.cashGames) << "a caption on " << language.tabs[i].tab;
        EXPECT_EQ(cut[i], "") << "words cut on " << language.tabs[i].tab;
        if (!language.tabs[i].poker)
            EXPECT_TRUE(pokerWords[i].empty()) << "the banner on " << language.tabs[i].tab << ": "
                                               << ::testing::PrintToString(pokerWords[i]);
    }
}

// The tabs' words in each language; the Cash games tab comes back to the family chosen last.
const CLanguageWords kEnglishWords{"en",
                                   "Cash games",
                                   {{"Hold'em", "Cash games", "holdem"},
                                    {"Omaha", "Cash games", "omaha"},
                                    {"Chinese", "Chinese poker", "chinese"},
                                    {"Rummy", "Rummy", "rummy", false},
                                    {"Cash games", "Chinese poker", "cash-games"}}};
const CLanguageWords kGermanWords{"de",
                                  "Cash-Games",
                                  {{"Hold'em", "Cash-Games", "holdem"},
                                   {"Omaha", "Cash-Games", "omaha"},
                                   {"Chinesisch", "Chinesisches Poker", "chinese"},
                                   {"Rommé", "Rommé", "rummy", false},
                                   {"Cash-Games", "Chinesisches Poker", "cash-games"}}};

INSTANTIATE_TEST_SUITE_P(Languages, LobbyTabWordsFlow, ::testing::Values(kEnglishWords, kGermanWords),
                         [](const ::testing::TestParamInfo<CLanguageWords>& info)
                         { return std::string(info.param.locale) == "de" ? "German" : "English"; });

} // namespace lobbytabwordsflowtest
