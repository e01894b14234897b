#pragma once

#include "table/cchipgraphicsdata.h"
#include "table/ctablegraphicsrecords.h"

#include "lum/base/cstringutf8.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::gui
{

// The side pots of a hand as one picture: one chip stack per pot side by side (or one under
// another) with a divider text between them, on an optional common background. The composed
// picture is cached until the stacks change.
class CMultiPotInfo
{
public:
    CMultiPotInfo();
    ~CMultiPotInfo();
    CMultiPotInfo(const CMultiPotInfo&) = delete;
    CMultiPotInfo& operator=(const CMultiPotInfo&) = delete;

    void reset();
    // A new stack owned by the caller, with chips when drawChips; without useChipBackgrounds the
    // stack has no label background of its own.
    CChipGraphicsData* createChips(int64_t funds, int32_t moneyType, uint64_t tag,
                                   const lum::base::CStringUtf8& text,
                                   const CChipsCreationInfo* pCreationInfo, bool showText,
                                   int textPlacement) const;
    void addChips(int64_t funds, int32_t moneyType, uint64_t tag, const lum::base::CStringUtf8& text,
                  const CChipsCreationInfo* pCreationInfo, bool showText, int textPlacement);
    void replaceChips(size_t idx, int64_t funds, int32_t moneyType, uint64_t tag,
                      const lum::base::CStringUtf8& text, const CChipsCreationInfo* pCreationInfo,
                      bool showText, int textPlacement);
    void removeLastChips();
    // nullptr out of range.
    const CChipGraphicsData* chipsAt(size_t idx) const;
    size_t size() const { return m_chips.size(); }
    void clearChips();
    const scl::CImage& composedImage();
    // Whether the composed picture is cached.
    bool isComposed() const { return !m_composedImage.isEmpty(); }

    bool vertical = false;
    bool useChipBackgrounds = false;
    bool drawChips = true;
    scl::CImage img;
    scl::CFont font;
    lum::base::CStringUtf8 divider = "|";
    int spacing = 5;
    // 0 left/top, 1 centre, 2 right/bottom.
    int align = 1;
    int valign = 1;

private:
    scl::CImage m_composedImage;
    std::vector<CChipGraphicsData*> m_chips;
};

} // namespace Poker::gui
