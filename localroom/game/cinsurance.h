#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localroom
{

// The all-in insurance's odds per game type and number of outs, read from the "insurance-odds"
// element of the mini configuration: the payout of an insured amount is amount times the odds.
class CInsuranceOddsTable
{
public:
    // Keeps what it can read; an unknown game type or a bad item is skipped.
    void load(const std::string& miniConfigXml);
    // The odds for the outs: the item of the most outs up to the count; negative when none.
    double odds(int gameType, std::size_t outs) const;
    bool empty() const { return m_odds.empty(); }

private:
    std::map<int, std::map<std::uint32_t, double>> m_odds;
};

// Every card not yet seen by the two hands that, dealt as the next board card, lets the other hand
// beat the favourite's (high hands, by the evaluator).
std::vector<int> insuranceOuts(int gameType, const std::vector<int>& favourite, const std::vector<int>& other,
                               const std::vector<int>& board);
// Which of two hands is ahead on the board: 1 the first, -1 the second, 0 a tie.
int handAhead(int gameType, const std::vector<int>& first, const std::vector<int>& second,
              const std::vector<int>& board);

} // namespace localroom
