/*
 * Composes several chip stacks into one picture, in a row or a column, with a divider text in the
 * gaps and an optional stretched background. m_chips owns its stacks through raw pointers, so
 * replacing, removing or clearing them deletes them. Each change to the list also empties
 * m_composedImage, and that emptiness is what makes composedImage build the picture again. Setting
 * a public layout field does not empty it, so set these fields before composing or change the
 * stacks afterwards.
 */
#include "table/cmultipotinfo.h"

#include "scl/base/sclcontroltext.h"
#include "scl/base/sclgraphicstext.h"

#include <QPainter>

#include <algorithm>
#include <cassert>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using scl::CImage;
using scl::CPoint;
using scl::CPosition;

CMultiPotInfo::CMultiPotInfo() = default;

CMultiPotInfo::~CMultiPotInfo()
{
    clearChips();
}

// Repeats the default values of the member initialisers, so the two places must be changed
// together. clearChips also drops the cached picture made with the old layout.
void CMultiPotInfo::reset()
{
    vertical = false;
    useChipBackgrounds = false;
    drawChips = true;
    img = CImage();
    font = scl::CFont();
    divider = "|";
    spacing = 5;
    align = 1;
    valign = 1;
    clearChips();
}

CChipGraphicsData* CMultiPotInfo::createChips(int64_t funds, int32_t moneyType, uint64_t tag,
                                              const CStringUtf8& text,
                                              const CChipsCreationInfo* pCreationInfo, bool showText,
                                              int textPlacement) const
{
    assert(pCreationInfo != 0 && "pCreationInfo != 0");
    // The copy leaves out the text background and keeps the chips, font and spacing. It lives only
    // until the return, so the new stack may use the pointer during construction but must not keep
    // it.
    if (!useChipBackgrounds && !pCreationInfo->textBackground.isEmpty())
    {
        CChipsCreationInfo plain;
        plain.creationChipsInfo = pCreationInfo->creationChipsInfo;
        plain.textFont = pCreationInfo->textFont;
        plain.textSpacing = pCreationInfo->textSpacing;
        return new CChipGraphicsData(funds, moneyType, tag, text, &plain, showText, textPlacement, drawChips);
    }
    return new CChipGraphicsData(funds, moneyType, tag, text, pCreationInfo, showText, textPlacement,
                                 drawChips);
}

void CMultiPotInfo::addChips(int64_t funds, int32_t moneyType, uint64_t tag, const CStringUtf8& text,
                             const CChipsCreationInfo* pCreationInfo, bool showText, int textPlacement)
{
    m_chips.push_back(createChips(funds, moneyType, tag, text, pCreationInfo, showText, textPlacement));
    m_composedImage = CImage();
}

void CMultiPotInfo::replaceChips(size_t idx, int64_t funds, int32_t moneyType, uint64_t tag,
                                 const CStringUtf8& text, const CChipsCreationInfo* pCreationInfo,
                                 bool showText, int textPlacement)
{
    // Where assertions are compiled out, the test below turns a bad index into a call without
    // effect.
    assert(idx < m_chips.size() && "idx < m_chips.size()");
    if (idx >= m_chips.size())
        return;
    // Built before the old stack is deleted, so the slot stays valid if construction throws or an
    // argument refers to the old stack.
    CChipGraphicsData* fresh =
        createChips(funds, moneyType, tag, text, pCreationInfo, showText, textPlacement);
    delete m_chips[idx];
    m_chips[idx] = fresh;
    m_composedImage = CImage();
}

void CMultiPotInfo::removeLastChips()
{
    if (m_chips.empty())
        return;
    delete m_chips.back();
    m_chips.pop_back();
    m_composedImage = CImage();
}

const CChipGraphicsData* CMultiPotInfo::chipsAt(size_t idx) const
{
    return idx < m_chips.size() ? m_chips[idx] : nullptr;
}

void CMultiPotInfo::clearChips()
{
    for (CChipGraphicsData* chips : m_chips)
        delete chips;
    m_chips.clear();
    m_composedImage = CImage();
}

const CImage& CMultiPotInfo::composedImage()
{
    if (!m_composedImage.isEmpty())
        return m_composedImage;
    std::vector<const CChipGraphicsData*> shown;
    for (const CChipGraphicsData* chips : m_chips)
    {
        assert(chips->imagePtr() && "m_imagePtr");
        if (!chips->isEmpty())
            shown.push_back(chips);
    }
    // Nothing is cached here, so the next call looks at the stacks again.
    if (shown.empty())
        return m_composedImage;
    int contentW = 0;
    int contentH = 0;
    // Stacks 40, 50 and 30 wide and at most 24 high, in a row with spacing 5, have two gaps and
    // give a content of 130 by 24.
    const int gaps = static_cast<int>(shown.size()) - 1;
    for (const CChipGraphicsData* chips : shown)
    {
        if (vertical)
        {
            contentH += chips->height();
            contentW = std::max(contentW, chips->width());
        }
        else
        {
            contentW += chips->width();
            contentH = std::max(contentH, chips->height());
        }
    }
    if (vertical)
        contentH += gaps * spacing;
    else
        contentW += gaps * spacing;

    CImage picture;
    if (img.isEmpty())
    {
        picture = CImage(contentW, contentH);
    }
    else
    {
        int framedW = contentW;
        int framedH = contentH;
        // Stacks without backgrounds of their own get a margin of one "0" at both ends of the
        // layout direction: with a digit 8 wide, 130 becomes 146.
        if (!useChipBackgrounds)
        {
            int lines = 0;
            const scl::CSize zero = scl::CControlText::measureText("0", 0, lines, font);
            if (vertical)
                framedH += 2 * zero.height;
            else
                framedW += 2 * zero.width;
        }
        // The background never gets smaller than its image: a content of 146 by 24 on an image of
        // 200 by 30 asks for 200 by 30.
        chips::stretchThreeSlice(std::max(framedW, img.width()), std::max(framedH, img.height()), img,
                                 picture, !vertical);
        // The stretched background is a copy of its own to draw on.
        CImage canvas(picture.width(), picture.height());
        {
            QPainter painter(&canvas.qPixmap());
            picture.draw(&painter, CPoint(0, 0));
        }
        picture = canvas;
    }
    if (picture.isEmpty())
        return m_composedImage;

    // With 200 for the picture and 130 for the content, x is 0, 35 or 70 for align 0, 1 or 2.
    // Vertical centring rounds the other way: 7 spare pixels put y at 4, not 3.
    int x = 0;
    if (align == 2)
        x = picture.width() - contentW;
    else if (align == 1)
        x = (picture.width() - contentW) / 2;
    int y = 0;
    if (valign == 2)
    {
        y = picture.height() - contentH;
    }
    else if (valign == 1)
    {
        const int extra = picture.height() - contentH;
        y = extra - extra / 2;
    }
    bool first = true;
    for (const CChipGraphicsData* chips : shown)
    {
        if (!first && !divider.empty())
        {
            // The point passed is the middle of the gap before the current stack. If that stack
            // starts at x 45 with spacing 5, the gap runs from 40 to 45 and the point is at 42.
            CPosition rect = vertical ? CPosition(x + (contentW - contentW / 2), y - spacing + spacing / 2,
                                                  contentW, spacing, 1, 1)
                                      : CPosition(x - spacing + spacing / 2, y + (contentH - contentH / 2),
                                                  spacing, contentH, 1, 1);
            rect.fixedWidth = true;
            rect.fixedHeight = true;
            scl::CGraphicsText text;
            text.setFont(font);
            text.setPosition(rect);
            text.setRawText(divider);
            text.drawText(picture);
        }
        {
            // The painter has its own scope because a pixmap can have only one active painter, and
            // the next round draws on the same picture.
            QPainter painter(&picture.qPixmap());
            CImage(chips->image()).draw(&painter, CPoint(x, y));
        }
        first = false;
        // Only the coordinate along the layout moves, so stacks of unequal size share their top
        // edge in a row and their left edge in a column.
        if (vertical)
            y += chips->height() + spacing;
        else
            x += chips->width() + spacing;
    }
    m_composedImage = picture;
    return m_composedImage;
}

} // namespace Poker::gui
