#pragma once

#include "table/ctablegraphicsrecords.h"

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::gui
{

namespace chips
{

using CColumns = std::vector<std::vector<int64_t>>;

// The chip denominations in minor units, smallest first; index = column of the chip picture.
constexpr size_t kCoinCount = 14;
extern const int64_t coins[kCoinCount];

// The index of a denomination; -1 for any other value.
int chipIndexByFunds(int64_t denomination);
// Appends column `from` to the top of column `to` and erases `from`; std::logic_error unless
// from < to.
void joinFromTo(CColumns& columns, size_t from, size_t to);
// The amount broken into columns (largest denomination first, bottom chip first), neighbouring
// small columns joined while more than two remain. Money type 'T' counts whole units.
CColumns parseChips(int64_t funds, int32_t moneyType);
// The source stretched to the target size keeping its ends: left, centre, right slices
// (horizontal) or top, middle, bottom slices.
void stretchThreeSlice(int targetWidth, int targetHeight, const scl::CImage& source, scl::CImage& destination,
                       bool horizontal);

} // namespace chips

// One amount as a picture of chip stacks with its amount text left of (0), below (1) or right
// of (2) the chips, rendered once at construction. Immutable: a new amount means a new object.
class CChipGraphicsData
{
public:
    static constexpr int32_t kWholeUnitsMoneyType = 'T';

    // A chip picture strip without a column per denomination draws the text only (logged).
    CChipGraphicsData(int64_t funds, int32_t moneyType, uint64_t tag, const lum::base::CStringUtf8& text,
                      const CChipsCreationInfo* pCreationInfo, bool showText, int textPlacement,
                      bool showChips = true);
    ~CChipGraphicsData();
    CChipGraphicsData(const CChipGraphicsData&) = delete;
    CChipGraphicsData& operator=(const CChipGraphicsData&) = delete;

    const scl::CImage& image() const;
    const std::shared_ptr<scl::CImage>& imagePtr() const { return m_imagePtr; }
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    bool isEmpty() const { return !m_imagePtr || m_imagePtr->isEmpty(); }
    // The image's top-left point when placed at the anchor with the anchor's alignments.
    scl::CPoint imagePosition(const scl::CPosition& anchor) const;
    void clear();

    int64_t funds() const { return m_funds; }
    int32_t moneyType() const { return m_moneyType; }
    uint64_t tag() const { return m_tag; }
    bool showText() const { return m_showText; }
    bool showChips() const { return m_showChips; }
    int textPlacement() const { return m_textPlacement; }
    const lum::base::CStringUtf8& text() const { return m_text; }
    const chips::CColumns& parsedChips() const { return m_parsedChips; }
    int chipsWidth() const { return m_chipsWidth; }
    int chipsHeight() const { return m_chipsHeight; }
    int textWidth() const { return m_textWidth; }
    int textHeight() const { return m_textHeight; }

    // Whether a stack built with these arguments would look the same.
    bool matches(int64_t funds, int32_t moneyType, uint64_t tag, bool showText) const
    {
        return m_funds == funds && m_moneyType == moneyType && m_tag == tag && m_showText == showText;
    }

private:
    void calcTextSize();
    int calcChipsWidth() const;
    int calcImgWidth();
    int calcImgHeight();
    void drawChips();
    void drawAmountText();

    chips::CColumns m_parsedChips;
    std::shared_ptr<scl::CImage> m_imagePtr;
    int m_textWidth = 0;
    int m_textHeight = 0;
    int64_t m_funds;
    int32_t m_moneyType;
    uint64_t m_tag;
    lum::base::CStringUtf8 m_text;
    bool m_showText;
    int m_textPlacement;
    bool m_showChips;
    int m_chipsWidth = 0;
    int m_chipsHeight = 0;
    const CChipsCreationInfo* m_creationInfo;
};

} // namespace Poker::gui
