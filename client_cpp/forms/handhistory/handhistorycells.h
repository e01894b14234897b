#pragma once
// The texts and pictures of the hand history lists' cells, and the page rewrite and file name
// rules of a saved hand report. Pure functions of their inputs (the skin for its texts).

#include "lum/base/cstringutf8.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace Poker
{
class CHandHistoryRec;
class CHistoryPlayerInTournamentRec;
} // namespace Poker
namespace Poker::cdm
{
class CTablesStore;
}
namespace Poker::gui
{
class CSkinLS;
}
namespace Poker::scl
{
class CImageMatrix;
}

namespace Poker::forms
{

// The text of a hand's cell by column id; "hand_cards" is empty when the cards are drawn as
// pictures (cardImages). The pot takes its table's money type from the store ('R' unknown).
lum::base::CStringUtf8 handCellText(const Poker::CHandHistoryRec& hand,
                                    const lum::base::CStringUtf8& columnId, const gui::CSkinLS& skin,
                                    bool cardImages, const cdm::CTablesStore* tables);
// The text of a tournament entry's cell by column id.
lum::base::CStringUtf8 tournamentCellText(const Poker::CHistoryPlayerInTournamentRec& entry,
                                          const lum::base::CStringUtf8& columnId, const gui::CSkinLS& skin);

// The size a card picture is drawn at in a row: as it is, or scaled to the row height less 4
// (rounded) when it is as tall as the row or taller.
QSize handCardSize(const QSize& card, int rowHeight);
// The cards side by side (gap pixels between them) on a transparent picture; a hidden card
// (-1) or a code outside the matrix takes the back at column 13, row 0. When they would be wider
// than maxWidth (> 0), each card covers the one before it but for an equal strip, so that the
// picture keeps within maxWidth. Null without cards or without pictures.
QImage handCardsImage(const std::vector<int>& cards, const scl::CImageMatrix& matrix, int rowHeight, int gap,
                      int maxWidth = 0);

// A report page as shown and saved: a "<body" tag without "bgcolor" or "style=" (in any case)
// gets a white background; anything else stays as it is.
lum::base::CStringUtf8 reportPageWithWhiteBody(const lum::base::CStringUtf8& page);
// The chosen name of a saved report: ".html" appended when the file name has no suffix.
QString reportFileName(const QString& chosen);

} // namespace Poker::forms
