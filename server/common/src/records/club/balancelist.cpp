/*
 * Writes, reads, measures and prints a list of amounts keyed by money type, as a count followed by
 * one pair per entry.
 */
#include "records/club/balancelist.h"

#include "../base/lobbywire.h"
#include "logic/fundsformat.h"
#include "records/base/codekeys.h"
#include "records/base/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void writeBalanceList(std::ostream& os, const CBalanceList& list)
{
    writeU32(os, list.size());
    for (const auto& [moneyType, amount] : list)
    {
        writeI8(os, moneyType);
        writeP64(os, amount);
    }
}

void readBalanceList(std::istream& is, CBalanceList& list)
{
    // Filled apart so that the old list stays if reading throws, and old keys do not mix with new
    // ones. A money type that occurs twice keeps its last amount.
    CBalanceList read;
    const uint32_t count = readU32(is);
    for (uint32_t i = 0; i < count; ++i)
    {
        // Read in its own statement: inside the assignment below, the amount would be read first.
        const int32_t moneyType = readI8(is);
        read[moneyType] = readP64(is);
    }
    list = std::move(read);
}

std::uint64_t balanceListSize(const CBalanceList& list)
{
    // The count, then one byte of money type per entry plus its amount.
    std::uint64_t total = 4;
    for (const auto& entry : list)
    {
        total += 1 + sizeP64(entry.second);
    }
    return total;
}

void appendBalanceListText(CString& text, const char* sizeLabel, const CBalanceList& list)
{
    // The label is appended as given, so the caller supplies any separator. An empty list ends
    // right after its 0, without a line break.
    text += sizeLabel;
    appendDecimal(text, static_cast<unsigned long long>(list.size()));
    if (list.empty())
    {
        return;
    }
    text += "\n";
    unsigned long long index = 0;
    for (const auto& [moneyType, amount] : list)
    {
        text += "[";
        appendDecimal(text, index++);
        text += "] (";
        text += moneyTypeKey(moneyType);
        text += ", ";
        text += formatFundsWithCurrency(amount, moneyType, true, true, false);
        text += ")\n";
    }
}

} // namespace Poker
