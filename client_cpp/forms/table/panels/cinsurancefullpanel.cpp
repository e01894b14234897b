/*
 * Lets the player weigh an insurance offer: he ticks the outs to cover, picks an amount on a
 * slider and sends both with the select button. LoadSkin creates the labels, check boxes and
 * player rows, and InitDialog fills them with cards, names and amounts. The slider's value is an
 * index into m_amounts, the list that rebuildAmounts makes from the ticked outs. A changed check
 * box therefore rebuilds the list and then the texts, while a moved slider refreshes the texts
 * alone. Whatever the panel does not handle itself goes to the mini panel it extends.
 */
#include "forms/table/panels/cinsurancefullpanel.h"

#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "lum/base/conversions.h"
#include "utils/qtpokerutils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
constexpr uint64_t kNoSeat = 255;

// The card face of the code from the table's card-faces matrix (column = rank, row = suit; column
// 13 of row 0 for a card not shown), else from its single faces and back.
scl::CImage cardFace(const gui::CTableGraphicsDataBase* data, int code)
{
    if (data == nullptr)
        return scl::CImage();
    // Codes count the four suits of a rank in a row: code 51 is rank 12, suit 3, and code 4 is
    // rank 1, suit 0. A negative code stands for a hidden card.
    const int rank = code < 0 ? 13 : code / 4;
    const int suit = code < 0 ? 0 : code % 4;
    const scl::CImageMatrix& set = data->m_cardSetImage;
    // A matrix that is present decides alone: a cell outside it gives an empty image, with no
    // fallback to the single faces.
    if (!set.isEmpty())
        return rank < set.cols() && suit < set.rows() ? set.cell(rank, suit) : scl::CImage();
    if (code < 0)
        return data->m_cardBack;
    if (size_t(suit) < data->m_cardFaces.size() && size_t(rank) < data->m_cardFaces[size_t(suit)].size())
        return data->m_cardFaces[size_t(suit)][size_t(rank)];
    return scl::CImage();
}
} // namespace

// Lists the amounts the slider offers, rising from 0 to exactly bound in about twenty steps when
// bound is large. The step is a whole number of major units, or a tenth of one for small bounds.
// Bound 10000 with multiplier 100 gives f = 5 and a step of 500, so 0, 500 and on to 10000, 21
// amounts. Bound 150 gives f = 0.075 and a step of 10.
std::vector<int64_t> insuranceAmounts(int64_t bound, int64_t multiplier)
{
    if (bound <= 0)
        return {0};
    // Keeps the division below from dividing by zero.
    if (multiplier <= 0)
        multiplier = 1;
    const double f = double(bound) / 20.0 / double(multiplier);
    const double major = f < 0.1 ? 0.1 : f < 1.0 ? 1.0 : std::round(f);
    // Never below one minor unit: a currency without decimals would not advance.
    const double step = std::max(1.0, major * double(multiplier));
    std::vector<int64_t> amounts;
    // Truncating keeps h on whole minor units, and the step of at least 1 keeps it moving, so the
    // loop ends.
    for (double h = 0; h < double(bound); h = std::trunc(h + step))
        amounts.push_back(int64_t(h));
    // The bound itself is always on offer, even off the grid: 10300 with multiplier 100 steps by
    // 500 up to 10000, then 10300 is added. The list holds at least the 0 here, so back() is
    // valid.
    if (amounts.back() < bound)
        amounts.push_back(bound);
    return amounts;
}

// Spreads the columns so that the last card ends at the image's right edge, overlapping cards
// where the width is short; rows simply share the height. With an image of 300 by 160, cards 60
// wide, 5 columns and 2 rows, dx is 240 / 4 = 60 and dy is 80, so card 7 (column 2, row 1) lands
// at (120, 80).
scl::CPoint CInsuranceCardsView::cellOffset(size_t i) const
{
    if (rows == 0 || cols == 0 || cardWidth == 0 || cardHeight == 0)
        return scl::CPoint(0, 0);
    const size_t column = i % cols;
    const size_t row = i / cols;
    const float dx = cols >= 2 ? float(double(baseImage.width() - cardWidth) / double(cols - 1)) : 0.0f;
    const float dy = float(double(baseImage.height()) / double(rows));
    return scl::CPoint(int(float(column) * dx), int(float(row) * dy));
}

CInsuranceFullPanel::CInsuranceFullPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         CTableDialogCommon* table, const Poker::CInsuranceOffer& offer)
    : CInsuranceMiniPanel(dataModel, pump, table, offer),
      m_lblDeskTitle(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblInsuranceCap(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblInsuranceVal(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblMul(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblOddsCap(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblOddsVal(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblEqual(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblPayoutCap(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblPayoutVal(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblMandatory(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_slider(scl::ITrackBar::createInstance(subsystem(), this))
{
    m_deskView.label.reset(scl::IStatic::createInstance(subsystem(), nullptr));
    m_outsView.label.reset(scl::IStatic::createInstance(subsystem(), nullptr));
    // Highest win chance first, equal chances in the offer's order. updateCardViews pairs rows and
    // seats by position, so this order is the one seen on screen.
    std::stable_sort(m_offer.m_seats.begin(), m_offer.m_seats.end(),
                     [](const Poker::CInsuranceOffer::CSeat& a, const Poker::CInsuranceOffer::CSeat& b)
                     { return a.m_win > b.m_win; });
}

CInsuranceFullPanel::~CInsuranceFullPanel()
{
    // The window goes while the labels, boxes and slider are still alive, as members are destroyed
    // after this body.
    destroyWindow();
}

void CInsuranceFullPanel::InitDialog()
{
    CInsuranceMiniPanel::InitDialog();
    // The order counts: this call ticks the outs, rebuildAmounts counts the ticks, and
    // updateAmountTexts reads the resulting list.
    updateCardViews();
    rebuildAmounts();
    updateAmountTexts();
}

void CInsuranceFullPanel::loadCardsView(CInsuranceCardsView& view, const CStringUtf8& path)
{
    gui::CResLoader& loader = resLoader();
    view.path = path;
    loader.loadStatic(this, -1, path, 0, CStringUtf8(), *view.label);
    // Kept apart from the label, because drawCardsView clears the label's images and starts again
    // from this one.
    view.baseImage = view.label->images().source();
    int value = 0;
    // A missing card size becomes 0, which makes drawCardsView draw nothing. Missing or
    // non-positive rows and columns become 1 instead, so cellOffset has something to divide by.
    view.cardWidth = loader.getIntAttribute(path, "card-w", value) ? value : 0;
    value = 0;
    view.cardHeight = loader.getIntAttribute(path, "card-h", value) ? value : 0;
    value = 0;
    view.rows = loader.getIntAttribute(path, "rows", value) && value > 0 ? uint64_t(value) : 1;
    value = 0;
    view.cols = loader.getIntAttribute(path, "cols", value) && value > 0 ? uint64_t(value) : 1;
    const scl::CScalingContext scaling = loader.scalingContext();
    view.cardWidth = scaling.scaleX(view.cardWidth);
    view.cardHeight = scaling.scaleY(view.cardHeight);
}

void CInsuranceFullPanel::createCheckBoxes(CInsuranceCardsView& view, size_t count)
{
    // Old boxes go even when the skin has no "check" node. With no boxes tickedOuts is 0, and
    // rebuildAmounts then offers no amounts.
    view.checkBoxes.clear();
    const CStringUtf8 node = lum::base::formatPlaceholders("%1/check", view.path);
    gui::CResLoader& loader = resLoader();
    if (count == 0 || !loader.hasNode(node))
        return;
    const scl::CPosition labelRect = WIN(view.label.get())->windowRect();
    for (size_t i = 0; i < count; ++i)
    {
        auto box = std::unique_ptr<scl::ICheckBox>(scl::ICheckBox::createInstance(subsystem(), this));
        // The id carries the out's index; checkBoxStateChanged knows the boxes by this id range.
        loader.loadCheckBox(this, kFirstOutId + int(i), node, 0, CStringUtf8(), *box);
        scl::CPosition rect = WIN(box.get())->windowRect();
        const scl::CPoint offset = view.cellOffset(i);
        // The skin places the box relative to its card, so the label's corner and the card's
        // offset are added: a box at (4, 6), a label at (20, 100) and an offset of (120, 80) give
        // (144, 186).
        rect.x += labelRect.x + offset.x;
        rect.y += labelRect.y + offset.y;
        WIN(box.get())->setWindowRect(rect);
        view.checkBoxes.push_back(std::move(box));
    }
}

void CInsuranceFullPanel::drawCardsView(CInsuranceCardsView& view)
{
    // With nothing to draw the label keeps the image it has.
    if (view.rows == 0 || view.cols == 0 || view.cardWidth == 0 || view.cardHeight == 0 ||
        view.cards.empty() || !WIN(view.label.get())->isWindow())
        return;
    scl::CImage canvas = view.baseImage.isEmpty() ? scl::CImage(WIN(view.label.get())->windowRect().width,
                                                                WIN(view.label.get())->windowRect().height)
                                                  : view.baseImage;
    const gui::CTableGraphicsDataBase* data = m_table->graphicsData();
    {
        // The inner block ends the painter before the canvas is handed to the label.
        QPainter painter(&canvas.qPixmap());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (size_t i = 0; i < view.cards.size(); ++i)
        {
            scl::CImage face = cardFace(data, view.cards[i]);
            // A card without a picture leaves its cell empty; the cards after it keep their
            // places.
            if (face.isEmpty())
                continue;
            const scl::CPoint at = view.cellOffset(i);
            painter.drawPixmap(QRect(at.x, at.y, view.cardWidth, view.cardHeight), face.qPixmap());
        }
    }
    view.label->images().clear();
    view.label->images().loadImage(canvas, 1, 1);
    view.label->setStateImage(0, 0);
    WIN(view.label.get())->invalidate();
}

void CInsuranceFullPanel::LoadSkin()
{
    CInsuranceMiniPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Entries without a text id are the value labels, which updateAmountTexts fills.
    const struct
    {
        const char* node;
        scl::IStatic* label;
        const char* text;
    } labels[] = {{"/st-desk-title", m_lblDeskTitle.get(), "dlg.insurance.lbl-desk-title"},
                  {"/st-insurance-cap", m_lblInsuranceCap.get(), "dlg.insurance.lbl-insurance-cap"},
                  {"/st-insurance-val", m_lblInsuranceVal.get(), nullptr},
                  {"/st-mul", m_lblMul.get(), "dlg.insurance.lbl-mul"},
                  {"/st-odds-cap", m_lblOddsCap.get(), "dlg.insurance.lbl-odds-cap"},
                  {"/st-odds-val", m_lblOddsVal.get(), nullptr},
                  {"/st-equal", m_lblEqual.get(), "dlg.insurance.lbl-equal"},
                  {"/st-payout-cap", m_lblPayoutCap.get(), "dlg.insurance.lbl-payout-cap"},
                  {"/st-payout-val", m_lblPayoutVal.get(), nullptr}};
    for (const auto& l : labels)
        loader.loadStatic(this, -1, path + l.node, 0, l.text != nullptr ? getText(l.text) : CStringUtf8(),
                          *l.label);
    // Without a mandatory amount this label is not loaded at all.
    if (m_offer.m_mandatory > 0)
        loader.loadStatic(
            this, -1, path + "/st-mandatory", 0,
            lum::base::formatPlaceholders(getText("dlg.insurance.lbl-mandatory"), money(m_offer.m_mandatory)),
            *m_lblMandatory);
    loader.loadTrackBar(this, kSliderId, path + "/slider-insurance", 0, *m_slider);
    loadCardsView(m_deskView, path + "/desk-cards");
    loadCardsView(m_outsView, path + "/outs");
    // Needs the outs view loaded first: the boxes take their node path, label position and cell
    // offsets from it.
    createCheckBoxes(m_outsView, m_offer.m_outs.size());
    m_playerRows.clear();
    for (size_t i = 1; i <= m_offer.m_seats.size(); ++i)
    {
        const CStringUtf8 rowPath = lum::base::formatPlaceholders("%1/player%2", path, uint64_t(i));
        // Skin rows are numbered from 1. A missing one is skipped, so m_playerRows can be shorter
        // than the list of seats.
        if (!loader.hasNode(rowPath))
            continue;
        auto row = std::make_unique<CInsurancePlayerRow>();
        row->background.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        row->name.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        row->outs.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        row->cards.label.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        loader.loadStatic(this, -1, rowPath, 0, CStringUtf8(), *row->background);
        loader.loadStatic(this, -1, rowPath + "/st-name", 0, CStringUtf8(), *row->name);
        loader.loadStatic(this, -1, rowPath + "/st-outs", 0, CStringUtf8(), *row->outs);
        loadCardsView(row->cards, rowPath + "/cards");
        m_playerRows.push_back(std::move(row));
    }
}

void CInsuranceFullPanel::updateCardViews()
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper == nullptr)
        return;
    const CClientGameStateBase& state = helper->drawingStateBase();
    const uint64_t boardCards = helper->gameParams().m_boardCards;
    m_deskView.cards.assign(state.m_desk.cards(0).begin(), state.m_desk.cards(0).end());
    // Board cards still to come are filled up with -1, drawn as backs: three dealt cards of five
    // leave two backs.
    while (m_deskView.cards.size() < boardCards)
        m_deskView.cards.push_back(-1);
    // The game's card count replaces the skin's grid, so the spacing fits the variant being
    // played.
    m_deskView.rows = 1;
    m_deskView.cols = boardCards > 0 ? boardCards : 1;
    drawCardsView(m_deskView);

    m_outsView.cards = m_offer.m_outs;
    // Ticks every out again, whatever was chosen before, so the amounts have to be rebuilt
    // afterwards.
    for (auto& box : m_outsView.checkBoxes)
        box->setCheckState(true, false);
    drawCardsView(m_outsView);

    const uint64_t pocketCards = helper->gameParams().m_handCards;
    for (size_t k = 0; k < m_playerRows.size() && k < m_offer.m_seats.size(); ++k)
    {
        CInsurancePlayerRow& row = *m_playerRows[k];
        const Poker::CInsuranceOffer::CSeat& entry = m_offer.m_seats[k];
        // An entry that fails the check below stays without cards, and drawCardsView returns at
        // once for it.
        row.cards.cards.clear();
        // An entry naming no seat of the state leaves its row empty.
        if (entry.m_idx != kNoSeat && entry.m_idx < state.m_seats.size())
        {
            const CClientSeat& seat = state.m_seats[entry.m_idx];
            WIN(row.name.get())->setText(utils::pickTranslatedName(seat.m_nick, seat.m_displayName));
            for (size_t c = 0; c < seat.m_cards.cardsCount(); ++c)
                row.cards.cards.push_back(seat.m_cards[c]);
            row.cards.rows = 1;
            row.cards.cols = pocketCards > 0 ? pocketCards : 1;
            // The favorite is told by seat index, not by being in the first row.
            const char* id = entry.m_idx == m_offer.m_favSeatIdx ? "dlg.insurance.lbl-favorite-outs"
                                                                 : "dlg.insurance.lbl-player-outs";
            // m_win is a fraction: 0.8349 is shown as 83.
            const float percent = std::round(entry.m_win * 100.0f);
            WIN(row.outs.get())
                ->setText(lum::base::formatPlaceholders(getText(id), uint64_t(entry.m_outs),
                                                        CStringUtf8::fromInt64(int64_t(percent))));
        }
        drawCardsView(row.cards);
    }
}

uint32_t CInsuranceFullPanel::tickedOuts() const
{
    uint32_t n = 0;
    for (const auto& box : m_outsView.checkBoxes)
        n += box->checkState() ? 1 : 0;
    return n;
}

std::vector<uint32_t> CInsuranceFullPanel::tickedOutCards() const
{
    std::vector<uint32_t> outs;
    // Box i belongs to card i, since the boxes were created in the order of the offer's outs.
    // Before updateCardViews has filled the cards the result is empty.
    for (size_t i = 0; i < m_outsView.cards.size() && i < m_outsView.checkBoxes.size(); ++i)
        if (m_outsView.checkBoxes[i]->checkState())
            outs.push_back(uint32_t(m_outsView.cards[i]));
    return outs;
}

void CInsuranceFullPanel::rebuildAmounts()
{
    const uint32_t n = tickedOuts();
    const double odds = n == 0 ? -1.0 : double(tableSidePanelServices().insuranceOdds(gameType(), n));
    m_amounts.clear();
    // No outs ticked, or negative odds from the service, means nothing to choose: the slider
    // shrinks to 0 and the empty m_amounts makes selectedAmount return no value.
    if (n == 0 || odds < 0)
    {
        m_slider->setMinimum(0);
        m_slider->setMaximum(0);
        m_slider->setPageStep(0);
        m_slider->setValue(0);
        return;
    }
    // Never above the true cap.
    const int64_t cap = odds > 0 ? int64_t(std::trunc(double(m_offer.m_pot) / odds)) : m_offer.m_max;
    // The cap keeps the payout within the pot: a pot of 10000 at odds 3 gives 3333, which pays
    // 9999. With m_max at 5000 the bound is then 3333. Odds of exactly 0 leave m_max as the limit.
    const int64_t bound = std::min<int64_t>(m_offer.m_max, cap);
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    const int64_t multiplier = tableSidePanelServices().currencyMultiplier(
        helper != nullptr ? helper->tableInfo().m_moneyType : 'R');
    // A bound of zero or less still gives one entry, 0, so the maximum set below is never
    // negative.
    m_amounts = insuranceAmounts(bound, multiplier);
    m_slider->setMinimum(0);
    m_slider->setMaximum(int(m_amounts.size()) - 1);
    m_slider->setPageStep(1);
    // Each rebuild falls back to the first amount, 0, as an old index could mean another sum in
    // the new list. Both callers refresh the texts themselves afterwards.
    m_slider->setValue(0);
}

std::optional<int64_t> CInsuranceFullPanel::selectedAmount() const
{
    const int value = m_slider->value();
    // Also covers the empty list, where the slider stands at 0 but no amount exists.
    if (value < 0 || size_t(value) >= m_amounts.size())
        return std::nullopt;
    return m_amounts[size_t(value)];
}

void CInsuranceFullPanel::updateAmountTexts()
{
    const uint32_t n = tickedOuts();
    const int64_t amount = selectedAmount().value_or(0);
    // With no outs the odds are 0, and so is the payout. Otherwise the payout is cut to whole
    // minor units: 333 at odds 2.5 is 832.5 and shows as 832.
    const double odds = n == 0 ? 0.0 : double(tableSidePanelServices().insuranceOdds(gameType(), n));
    const auto set = [](scl::IStatic& label, const CStringUtf8& text)
    {
        if (WIN(&label)->isWindow())
            WIN(&label)->setText(text);
    };
    set(*m_lblOuts, lum::base::formatPlaceholders(getText("dlg.insurance.lbl-outs-full"), uint64_t(n)));
    set(*m_lblInsuranceVal, money(amount));
    set(*m_lblOddsVal, oddsText(odds));
    set(*m_lblPayoutVal, money(int64_t(std::trunc(double(amount) * odds))));
    // The button names the sum it will send, so it has to follow each change of slider or ticks.
    if (WIN(m_btnSelect.get())->isWindow())
        WIN(m_btnSelect.get())->setText(money(amount));
}

void CInsuranceFullPanel::buttonClicked(scl::IButton* button)
{
    if (button != nullptr && button == m_btnSelect.get())
    {
        // Without a selectable amount 0 is sent, along with the outs ticked at this moment.
        decide(selectedAmount().value_or(0), tickedOutCards());
        return;
    }
    CInsuranceMiniPanel::buttonClicked(button);
}

void CInsuranceFullPanel::trackBarValueChanged(scl::ITrackBar* sender, int /*value*/)
{
    // The list of amounts does not depend on the slider, so rebuilding it here would only throw
    // the player's choice back to 0.
    if (sender == m_slider.get())
        updateAmountTexts();
}

void CInsuranceFullPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    const int id = sender != nullptr ? WIN(sender)->ctrlID() : -1;
    // Lets through just the outs' boxes: nine outs take the ids kFirstOutId to kFirstOutId + 8.
    if (id < kFirstOutId || id >= kFirstOutId + int(m_offer.m_outs.size()))
        return;
    // Another number of outs means other odds and another cap, so the list must be new before the
    // texts read from it.
    rebuildAmounts();
    updateAmountTexts();
}

} // namespace Poker::forms
