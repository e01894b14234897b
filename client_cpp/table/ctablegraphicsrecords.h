#pragma once
// Records of a table-graphics description that the drawing data holds: the layout of cards on
// the table and the look of chip stacks.

#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"

#include <cstdint>

namespace Poker::gui
{

// How cards are laid out on the table; the "own" fields serve the client's own seat and start
// equal to their plain twins.
struct CCardsLayoutParams
{
    bool markCombination = false;
    uint8_t combinationAlpha = 95;
    bool divideHidden = true;
    bool useTableHiddenCard = true;
    bool studCardsAtShownPos = false;
    bool topOnSeat = false;
    bool shownTopOnSeat = false;
    int tableCardSpace = 3;
    int tableCardSpaceV = 3;
    int downCardSpace = 8;
    int downCardSpaceV = 0;
    int downCardAngleBetween = 0;
    int cardsLedge = 10;
    int selectedCardsLedge = 10;
    int winningCombinationCardsLedge = 0;
    bool drawFullHeight = false;
    int upCardSpace = 23;
    int ownUpCardSpace = 23;
    int upCardSpaceV = 0;
    int ownUpCardSpaceV = 0;
    int upCardAngleBetween = 0;
    int ownUpCardAngleBetween = 0;
    int upCardsMaxForRotation = 2147483647;
    int ownUpCardsMaxForRotation = 2147483647;
    // 0 left, 1 centre, 2 right.
    int cardsAngleAlignment = 1;
    int ownCardsAngleAlignment = 1;
};

// The look of chips, shared by every kind of stack: spacings, one chip picture per
// denomination (row 0 of the matrix) and the shadow under each column.
struct CChipsInfo
{
    int chipVSpacing = 0;
    int chipHSpacing = 0;
    int colVSpacing = 0;
    int shadowVSpacing = 0;
    scl::CImageMatrix chipsImg;
    scl::CImage chipShadowImg;
};

// What a stack of one kind (bet, ante, pot, rake, win) needs besides the shared look: the font
// and optional background of its amount text and the space between chips and text.
struct CChipsCreationInfo
{
    CChipsInfo* creationChipsInfo = nullptr;
    scl::CFont textFont;
    scl::CImage textBackground;
    int textSpacing = 0;
};

// The description readers' name of the same record.
using CChipTextStyle = CChipsCreationInfo;

} // namespace Poker::gui
