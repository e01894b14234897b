/*
 * Splits a text into lines, cuts the lines into hands and turns each hand into a record of its
 * sums, which it does not compare with one another. parseFile keeps one line index that parseHand
 * takes by reference and leaves on the empty line, or the end, after the hand, so that the
 * separator check goes on from there. Within a hand a flag switches from action lines to summary
 * lines, and a map of the bets on the current street turns raises into chips added. The first
 * refusal ends the reading; hands accepted before it stay in the vector.
 */
#pragma once
// A strict reader of text hand histories, written from the line grammar hand-history trackers
// read: every line of a hand must be one it knows. Per hand it adds up the chips put in, the
// uncalled bets returned, the amounts collected, the total pot and the rake.

#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace cdmtest
{

struct CParsedHand
{
    uint64_t m_gameId = 0;
    std::string m_game;   // "Hold'em No Limit", "Omaha H/L Pot Limit", ...
    std::string m_stakes; // "$0.05/$0.10", ...
    std::string m_player;
    // Grows by one entry for each "Dealt to" line, the cards kept as written between the brackets.
    std::vector<std::string> m_dealt;
    // Antes, blinds, calls, bets and raises, before uncalled chips go back; m_uncalled has to be
    // subtracted to get what stayed in the pot.
    double m_putIn = 0;
    double m_uncalled = 0;
    double m_collected = 0;
    double m_totalPot = 0;
    double m_rake = 0;
    bool m_summary = false;
    bool m_left = false;
};

class CHandHistoryParser
{
public:
    // Reads one file; false with m_error set at the first line it does not accept.
    bool parseFile(const std::string& text, std::vector<CParsedHand>& hands)
    {
        // The comparison also fails for a text shorter than three bytes, so an empty file is
        // refused, while one holding just the mark gives no lines and is accepted with no hands.
        if (text.compare(0, 3, "\xEF\xBB\xBF") != 0)
            return fail("no byte-order mark", "");
        std::vector<std::string> lines;
        size_t start = 3;
        while (start < text.size())
        {
            const size_t end = text.find('\n', start);
            if (end == std::string::npos)
                return fail("last line without a line feed", text.substr(start));
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        size_t i = 0;
        while (i < lines.size())
        {
            if (!hands.empty())
            {
                // The separator is asked for as soon as hands holds an entry, so the vector must
                // come in empty for a text that starts with a hand. The size test comes first
                // because it guards lines[i + 1]. Two empty lines at the end of the file pass
                // here, but parseHand then fails for want of a hand.
                if (i + 2 > lines.size() || !lines[i].empty() || !lines[i + 1].empty())
                    return fail("hands not separated by two empty lines", lines[i]);
                i += 2;
            }
            CParsedHand hand;
            if (!parseHand(lines, i, hand))
                return false;
            hands.push_back(hand);
        }
        return true;
    }

    std::string m_error;

private:
    static double amount(const std::string& text)
    {
        // Keeps digits and points, so "$1,234.50" becomes "1234.50" and reads as 1234.5; a text
        // without either counts as 0.
        std::string digits;
        for (char c : text)
            if ((c >= '0' && c <= '9') || c == '.')
                digits += c;
        return digits.empty() ? 0 : std::stod(digits);
    }

    bool fail(const std::string& what, const std::string& line)
    {
        m_error = what + ": '" + line + "'";
        return false;
    }

    bool parseHand(const std::vector<std::string>& lines, size_t& i, CParsedHand& hand)
    {
        // This pattern and the tournament one number their groups alike (1 id, 2 game, 3 limit, 4
        // stakes), because the code after the match reads them without knowing which one fitted. A
        // new group must keep that order in both.
        static const std::regex head(
            R"(ZudUzivo Hand #(\d+): (Hold'em|Omaha|Omaha H/L) (No Limit|Fixed Limit|Pot Limit) \((\S+/\S+)\) - \d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2} UTC)");
        static const std::regex tourHead(
            R"(ZudUzivo Hand #(\d+): Tournament \(.*\)#\d+, \S+\+\S+ (Hold'em|Omaha) (No Limit|Fixed Limit|Pot Limit) - Level [IVXLCDM]+ \((\S+/\S+)\) - \d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2} UTC)");
        static const std::regex table(R"(Table '.+'\(\d+\) \d+-max( \(.+\))? Seat #\d+ is the button)");
        static const std::regex seat(R"(Seat \d+: (.+) \((\S+) in chips\))");
        static const std::regex put(
            R"((.+): (posts small blind|posts big blind|posts the ante|calls|bets|brings in) (\S+)( and is all-in)?)");
        static const std::regex raise(R"((.+): raises (\S+) to (\S+)( and is all-in)?)");
        static const std::regex plain(
            R"((.+): (folds|checks|mucks hand|doesn't show hand|takes additional time))");
        static const std::regex shows(R"((.+): (shows|folds and shows) \[[^\]]*\] \(.*\))");
        static const std::regex dealt(R"(Dealt to (.+) \[((?:[2-9TJQKA][cdhs] ?)+)\])");
        static const std::regex street(R"(\*\*\* (FLOP|TURN|RIVER) \*\*\* \[[^\]]+\]( \[[^\]]+\])?)");
        static const std::regex uncalled(R"(Uncalled bet \((\S+)\) returned to (.+))");
        static const std::regex collected(
            R"((.+) collected (\S+) from (pot|main pot|side pot|side pot-\d+))");
        static const std::regex seatChange(
            R"((.+) (leaves the table|joins the table at seat #\d+|is connected |is disconnected )|(.+): sits out (while being disconnected)?|(.+) has timed out( while being disconnected)?)");
        static const std::regex finish(
            R"((.+) finished the tournament in \d+(st|nd|rd|th) place( and received \S+\.)?)");
        // The nested pot groups take numbers 2 to 4, which makes the rake group 5. The space at
        // the end is part of the line.
        static const std::regex total(
            R"(Total pot (\S+) (Main pot \S+\. (Side pot \S+\. |(Side pot-\d+ \S+\. )+))?\| Rake (\S+) )");
        static const std::regex board(R"(Board \[[^\]]+\])");
        static const std::regex seatSummary(
            R"(Seat \d+: .+ (\(button\) )?(\((small|big) blind\) )?(folded (before Flop |on the (Flop|Turn|River) )(\(didn't bet\))?|folded and showed .*|showed \[[^\]]*\] and (lost |won \(\S+\) )with .*|mucked( \[[^\]]*\])?|collected \(\S+\))?)");

        std::smatch m;
        if (i >= lines.size())
            return fail("missing hand", "");
        if (!std::regex_match(lines[i], m, head) && !std::regex_match(lines[i], m, tourHead))
            return fail("bad hand line", lines[i]);
        hand.m_gameId = std::stoull(m[1].str());
        hand.m_game = m[2].str() + " " + m[3].str();
        hand.m_stakes = m[4].str();
        ++i;
        if (i >= lines.size() || !std::regex_match(lines[i], table))
            return fail("bad table line", i < lines.size() ? lines[i] : "");
        ++i;
        while (i < lines.size() && std::regex_match(lines[i], seat))
            ++i;
        // Chips by player on the current street. It is cleared at each new street: after 30 before
        // the flop, a raise to 40 on the flop puts in 40, not 10.
        std::map<std::string, double> streetBets;
        for (; i < lines.size() && !lines[i].empty(); ++i)
        {
            const std::string& line = lines[i];
            if (hand.m_summary)
            {
                if (std::regex_match(line, m, total))
                {
                    hand.m_totalPot = amount(m[1].str());
                    hand.m_rake = amount(m[5].str());
                }
                else if (!std::regex_match(line, board) && !std::regex_match(line, seatSummary))
                    return fail("bad summary line", line);
                continue;
            }
            if (std::regex_match(line, m, raise))
            {
                // A raise names the player's new total for the street, so just the difference is
                // new money. After a big blind of 0.10, "raises 0.20 to 0.30" adds 0.30 - 0.10 =
                // 0.20; a player without an entry starts from 0.
                const double to = amount(m[3].str());
                hand.m_putIn += to - streetBets[m[1].str()];
                streetBets[m[1].str()] = to;
            }
            else if (std::regex_match(line, m, put))
            {
                const double a = amount(m[3].str());
                hand.m_putIn += a;
                // An ante is put in but is no part of the street's bet. With ante 5, blind 10 and
                // a raise to 30, the sum is 5 + 10 + (30 - 10) = 35; counting the ante in the map
                // would lose 5.
                if (m[2].str() != "posts the ante")
                    streetBets[m[1].str()] += a;
            }
            else if (std::regex_match(line, m, dealt))
            {
                hand.m_player = m[1].str();
                hand.m_dealt.push_back(m[2].str());
            }
            else if (std::regex_match(line, street))
                streetBets.clear();
            else if (std::regex_match(line, m, uncalled))
                hand.m_uncalled += amount(m[1].str());
            else if (std::regex_match(line, m, collected))
                hand.m_collected += amount(m[2].str());
            else if (line == "*** SUMMARY ***")
                hand.m_summary = true;
            else if (line != "*** HOLE CARDS ***" && line != "*** SHOW DOWN ***" &&
                     !std::regex_match(line, plain) && !std::regex_match(line, shows) &&
                     !std::regex_match(line, seatChange) && !std::regex_match(line, finish))
                return fail("unknown line", line);
        }
        // A hand the player left before its end stops at the leaving line.
        hand.m_left = !hand.m_summary && i > 0 && lines[i - 1] == hand.m_player + " leaves the table";
        // The leaving line must be the last one and name the player the cards were dealt to;
        // another player's leaving does not excuse a missing summary.
        if (!hand.m_summary && !hand.m_left)
            return fail("hand without a summary", std::to_string(hand.m_gameId));
        return true;
    }
};

} // namespace cdmtest
