// The tables-and-seats section of the table-graphics description: the table set of the table's
// seat count, the client's seat and the places of every seat for both looks.
#include "table/ctablegraphicsdata.h"
#include "table/private/tablegraphicsloading.h"
#include "table/tablegraphicsloader.h"

#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"

#include <tinyxml.h>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

lum::base::logging::CLogger s_tableGraphicsSeatsLogger("Client.TableGraphics");

// What orDefault and chipsPlacement give for an element the layout lacks, so that such a place
// gets a known value instead of keeping an earlier one.
const scl::CPosition kDefaultPosition(0, 0, 100, 20);

// The reader of one seat layout element.
class CSeatLayoutReader
{
public:
    CSeatLayoutReader(const CDescriptionContext& context, const CStringUtf8& path, CSeatGraphicsData& seat,
                      const scl::CSize& avatarSize, const scl::CSize& ownAvatarSize)
        : m_context(context), m_loader(context.loader), m_path(path), m_seat(seat), m_avatarSize(avatarSize),
          m_ownAvatarSize(ownAvatarSize)
    {
    }

    // Reads the shared look and the own look side by side. The order matters, because many
    // fallbacks copy a value read a few lines earlier: moving a read below its dependents would
    // hand them an old position. Fallbacks differ from place to place: some own positions start
    // from the shared look, others from kDefaultPosition.
    void read(bool chinese)
    {
        const CXmlElem layout = tgload::requiredNode(m_loader, m_path);
        if (layout.hasAttribute("playerId"))
            m_seat.m_playerId = layout.attribute("playerId").value().toInt32();
        CSeatLook& look = m_seat.m_look;
        CSeatLook& own = m_seat.m_ownLook;
        scl::CPosition position;
        // Read before the empty-seat pictures, which fall back to the seat's position. Without the
        // element the seat keeps the position it had.
        if (get("pos", position))
            m_seat.setPosition(position);

        look.m_hiddenCardsPos = orDefault("cards");
        own.m_hiddenCardsPos = look.m_hiddenCardsPos;
        get("ownhiddencards", own.m_hiddenCardsPos);
        look.m_shownCardsPos = orDefault("showncards");
        // The own shown cards try "ownshowncards", then "owncards", then the default; they do not
        // take over the shared look's "showncards".
        if (!get("ownshowncards", own.m_shownCardsPos))
            own.m_shownCardsPos = orDefault("owncards");

        chipsPlacement("chips", look.m_chipsPos, look.m_chipsTextPlacement);
        chipsPlacement("ownchips", own.m_chipsPos, own.m_chipsTextPlacement);
        // The ante placements are seeded from the chips placements before the ante elements are
        // read, so an ante element without a usable "text-placement" puts its text on the same
        // side as the chips.
        look.m_anteChipsTextPlacement = look.m_chipsTextPlacement;
        own.m_anteChipsTextPlacement = own.m_chipsTextPlacement;
        chipsPlacement("chips-ante", look.m_anteChipsPos, look.m_anteChipsTextPlacement);
        chipsPlacement("ownchips-ante", own.m_anteChipsPos, own.m_anteChipsTextPlacement);

        if (sized("avatar", m_avatarSize, position))
        {
            // Assigns only the point part of the image, so the picture it holds stays in place.
            static_cast<scl::CPoint&>(look.m_avatarImage) = position.topLeft();
            look.m_avatarBgPos = position;
        }
        // The backgrounds build up in layers. Own values start as copies of the shared ones,
        // "ownavatar" replaces them, "avatarbgimg" then overrides both looks' backgrounds, and
        // "ownavatarbgimg" has the last word for the own look. Reordering these reads changes
        // which element wins.
        own.m_avatarImage = look.m_avatarImage;
        own.m_avatarBgPos = look.m_avatarBgPos;
        if (sized("ownavatar", m_ownAvatarSize, position))
        {
            static_cast<scl::CPoint&>(own.m_avatarImage) = position.topLeft();
            own.m_avatarBgPos = position;
        }
        look.m_infoImgPos = orDefault("infoimg");
        own.m_infoImgPos = orDefault("owninfoimg");
        if (sized("avatarbgimg", m_avatarSize, position))
        {
            look.m_avatarBgPos = position;
            own.m_avatarBgPos = position;
        }
        sized("ownavatarbgimg", m_ownAvatarSize, own.m_avatarBgPos);

        m_seat.m_emptySeatPos = orElse("emptyseatimg", m_seat);
        m_seat.m_emptySeatAltPos = orElse("emptyseatimgalt", m_seat.m_emptySeatPos);
        // Far outside the table and without size, so a seat whose layout names no combination bar
        // has none in view.
        const scl::CPosition offTable(-10000, -10000, 0, 0);
        m_seat.m_combinationOneBarPos = orElse("player-combination-one-bar", offTable);
        m_seat.m_combinationOneBarSeatTextPos = orElse("player-combination-one-bar-seat-text", offTable);
        m_seat.m_combinationTwoBarPos = orElse("player-combination-two-bar", m_seat.m_combinationOneBarPos);
        m_seat.m_combinationTwoBarSeatTextPos =
            orElse("player-combination-two-bar-seat-text", m_seat.m_combinationOneBarSeatTextPos);
        // The four-card bar falls back to the bar for one combination, not to the one for two.
        m_seat.m_combinationFourBarPos = orElse("player-combination-four-bar", m_seat.m_combinationOneBarPos);
        m_seat.m_combinationFourBarSeatTextPos =
            orElse("player-combination-four-bar-seat-text", m_seat.m_combinationOneBarSeatTextPos);
        m_seat.m_emptySeatAvatarBgPos = orElse("emptyseat-avatarbgimg", look.m_avatarBgPos);
        m_seat.m_emptySeatAvatarBgAltPos = orElse("emptyseat-avatarbgimg-alt", m_seat.m_emptySeatAvatarBgPos);

        look.m_dealerButtonPos = orDefault("dealerbutton");
        own.m_dealerButtonPos = orElse("owndealerbutton", look.m_dealerButtonPos);
        look.m_activeDealerButtonPos = orElse("dealerbutton-active", look.m_dealerButtonPos);
        own.m_activeDealerButtonPos = orElse("owndealerbutton-active", look.m_activeDealerButtonPos);
        look.m_turnMarkPos = orDefault("turnmark");
        own.m_turnMarkPos = orElse("ownturnmark", look.m_turnMarkPos);
        // The flag records whether the element exists, since a missing one leaves the position
        // untouched. The own look does not inherit the shared position here.
        look.m_hasTurnSecondsPos = get("turnseconds", look.m_turnSecondsPos);
        own.m_hasTurnSecondsPos = get("ownturnseconds", own.m_turnSecondsPos);

        // Without "winner-popup" both looks use their info image's place, and "own-winner-popup"
        // is not even looked up.
        look.m_winnerPopupPos = look.m_infoImgPos;
        own.m_winnerPopupPos = own.m_infoImgPos;
        if (get("winner-popup", look.m_winnerPopupPos))
            own.m_winnerPopupPos = orElse("own-winner-popup", look.m_winnerPopupPos);

        if (g_chatPopupsEnabled)
        {
            // Only positions that exist are appended, so an index need not match the number in the
            // name: with only "-2" and "-3" present, "-2" lands at index 0.
            for (const char* name :
                 {"chat-msg-popup-text-1", "chat-msg-popup-text-2", "chat-msg-popup-text-3"})
                if (get(name, position))
                    m_seat.m_chatPopupTextPositions.push_back(position);
            for (const char* name : {"chat-msg-popup-img-1", "chat-msg-popup-img-2", "chat-msg-popup-img-3"})
                if (get(name, position))
                    m_seat.m_chatPopupImagePositions.push_back(position);
        }

        m_seat.m_downCardAngle = angle(tgload::requiredNode(m_loader, elementPath("down-card-angle")));
        const CStringUtf8 up = elementPath("up-card-angle");
        // A missing up angle becomes -90, and the own look then takes the shared angle. The down
        // angle above has no such fallback.
        look.m_upCardAngle = m_loader.hasNode(up) ? angle(m_loader.getNode(up)) : -90;
        const CStringUtf8 ownUp = elementPath("own-up-card-angle");
        own.m_upCardAngle = m_loader.hasNode(ownUp) ? angle(m_loader.getNode(ownUp)) : look.m_upCardAngle;

        if (chinese)
            readChinese();
    }

private:
    CStringUtf8 elementPath(const char* name) const
    {
        // The game variant is looked up for each name on its own, so a layout can override single
        // elements. With game type 65, "cards" becomes "cards[game=A]" if that exists, else stays
        // "cards".
        return m_path + "/" + gameVariantName(m_context, m_path, name);
    }

    // The position element; false (out unchanged) when it is missing.
    bool get(const char* name, scl::CPosition& out) const
    {
        const CStringUtf8 path = elementPath(name);
        if (!m_loader.hasNode(path))
            return false;
        scl::CPosition read;
        m_loader.getPositionFromNode(m_loader.getNode(path), read, name);
        out = read;
        return true;
    }

    scl::CPosition orElse(const char* name, const scl::CPosition& fallback) const
    {
        scl::CPosition out = fallback;
        get(name, out);
        return out;
    }

    scl::CPosition orDefault(const char* name) const { return orElse(name, kDefaultPosition); }

    // The position with the sizes it leaves open taken from the avatar size.
    bool sized(const char* name, const scl::CSize& size, scl::CPosition& out) const
    {
        // With an avatar size of 64 by 64, an element that fixes only a width of 50 gives 50 by
        // 64. When the element is missing, the caller's value is not resized either.
        if (!get(name, out))
            return false;
        if (!out.fixedWidth)
            out.width = size.width;
        if (!out.fixedHeight)
            out.height = size.height;
        return true;
    }

    void chipsPlacement(const char* name, scl::CPosition& position, int32_t& placement) const
    {
        // The position is reset first, but the placement is not, so without the element the
        // placement keeps the value the caller seeded.
        position = kDefaultPosition;
        readTextPlacement(m_context, m_path, position, placement, gameVariantName(m_context, m_path, name));
    }

    static int angle(const CXmlElem& element) { return CResLoader::nodeText(element).toInt32(); }

    void readChinese()
    {
        CSeatLook& look = m_seat.m_look;
        CSeatLook& own = m_seat.m_ownLook;
        m_seat.m_cardsOpenFacePos = orDefault("cards-open-face");
        look.m_gridPos = orDefault("grid");
        own.m_gridPos = orElse("owngrid", look.m_gridPos);
        look.m_chineseResultsPos = orDefault("chinese-results");
        own.m_chineseResultsPos = orElse("own-chinese-results", look.m_chineseResultsPos);
        m_seat.m_clearFrontButtonPos = orDefault("btn-clear-front");
        m_seat.m_clearMiddleButtonPos = orDefault("btn-clear-middle");
        m_seat.m_clearBackButtonPos = orDefault("btn-clear-back");
        look.m_chineseHandExtraPointsPos = orDefault("chinese-hand-extra-points");
        own.m_chineseHandExtraPointsPos =
            orElse("own-chinese-hand-extra-points", look.m_chineseHandExtraPointsPos);
        // The order fixes the array indexes of the points positions: 0 is front, 1 middle and 2
        // back.
        const char* const hands[] = {"front", "middle", "back"};
        for (size_t i = 0; i < 3; ++i)
        {
            const CStringUtf8 hand(hands[i]);
            const CStringUtf8 points = "chinese-" + hand + "-hand-points";
            const CStringUtf8 bonus = "chinese-" + hand + "-hand-bonus-points";
            look.m_chineseHandPointsPos[i] = orDefault(points.c_str());
            // For the front hand this looks for "own-chinese-front-hand-points" and falls back to
            // the position just read for "chinese-front-hand-points". The temporary string lives
            // until the call has returned, so its c_str() is valid throughout.
            own.m_chineseHandPointsPos[i] = orElse(("own-" + points).c_str(), look.m_chineseHandPointsPos[i]);
            look.m_chineseHandBonusPointsPos[i] = orDefault(bonus.c_str());
            own.m_chineseHandBonusPointsPos[i] =
                orElse(("own-" + bonus).c_str(), look.m_chineseHandBonusPointsPos[i]);
        }
    }

    // The context, loader and seat are references, so a reader must not outlive them; it is
    // created and used within one statement.
    const CDescriptionContext& m_context;
    const CResLoader& m_loader;
    CStringUtf8 m_path;
    CSeatGraphicsData& m_seat;
    scl::CSize m_avatarSize;
    scl::CSize m_ownAvatarSize;
};

int attributeInt(const CXmlElem& element, const char* name, int otherwise)
{
    return element.hasAttribute(name) ? element.attribute(name).value().toInt32() : otherwise;
}

// The grid of cards still to come, with its backgrounds, moved to the table size's own place
// (x, y: the grid's top left) when the table names one.
void moveLeavedCards(const CXmlElem& place, CTableGraphicsDataBase& data)
{
    // The cast gives null for drawing data of another type, which then has no such grid to move.
    auto* poker = dynamic_cast<CTableGraphicsData*>(&data);
    if (poker == nullptr || place.isNull() || !place.hasAttribute("x") || !place.hasAttribute("y"))
        return;
    // The shift is worked out before the loops, because the first loop changes the grid position
    // it is based on. A grid at x 300 with a table value of 320 moves it and its backgrounds by
    // 20, keeping their distances.
    const int dx = attributeInt(place, "x", 0) - poker->m_leavedCardsPos.x;
    const int dy = attributeInt(place, "y", 0) - poker->m_leavedCardsPos.y;
    for (scl::CPosition* pos : {&poker->m_leavedCardsPos, &poker->m_leavedCardsBackgroundPos})
    {
        pos->x += dx;
        pos->y += dy;
    }
    for (scl::CImageWithPoint* image : {&poker->m_leavedCardsBackground, &poker->m_leavedCardsSuitBackground})
    {
        image->x += dx;
        image->y += dy;
    }
}

// The table's logo plate moved to the table size's own middle (x, y) when the table names one, or
// taken off the felt where the table says hide (its seats' rows leave it no room).
void moveLogo(const CXmlElem& place, CTableGraphicsDataBase& data)
{
    scl::CImageWithPoint& logo = data.m_tableLogo;
    if (place.isNull() || logo.isEmpty())
        return;
    // Tested before x and y, so hiding wins over a position given in the same element.
    if (place.hasAttribute("hide") && place.attribute("hide").value() == CStringUtf8("true"))
    {
        logo = scl::CImageWithPoint();
        return;
    }
    if (!place.hasAttribute("x") || !place.hasAttribute("y"))
        return;
    // The image is placed by its top left corner, so half its size is taken off: a middle of 400
    // with a width of 120 gives x 340. An odd width of 101 takes off 50.
    logo.x = attributeInt(place, "x", 0) - logo.width() / 2;
    logo.y = attributeInt(place, "y", 0) - logo.height() / 2;
}

} // namespace

// Expects the logo, the grid of coming cards and the seat list to be in the data already: it moves
// the first two and fills existing seats without adding any. When the description has no table set
// for the seat count, it returns before changing any of them.
void loadTableGraphicsTables(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data, int seats,
                             const CStringUtf8& descriptionPath)
{
    const tgload::CLoadScope scope(tableSkins, data);
    const CDescriptionContext& context = scope.context();
    const CResLoader& loader = scope.loader();
    const bool chinese = tgload::isChineseFamily(data);

    const CStringUtf8 tables = descriptionPath + "/tables";
    // For six seats the last step is "table[seats=6]", or "table[game=A][seats=6]" when a variant
    // for game type 65 exists. The variant is settled before the seat count is added.
    const CStringUtf8 tableSet = tables + "/" +
                                 gameVariantName(context, tables, chinese ? "table_chinese" : "table") +
                                 "[seats=" + CStringUtf8::fromInt32(seats) + "]";
    if (!loader.hasNode(tableSet))
        return;
    const CXmlElem set = loader.getNode(tableSet);

    int clientSeatId = -1;
    // A fast-fold table without its own attribute uses the ordinary "client-seat-id".
    const bool rapid = data.dataHelper().tableInfo().hasFlag(CTableInfoPermanent::flagFastFold);
    if (rapid && set.hasAttribute("rapid-client-seat-id"))
        clientSeatId = attributeInt(set, "rapid-client-seat-id", -1);
    else
        clientSeatId = attributeInt(set, "client-seat-id", -1);

    tgload::imageWithPoint(loader, tableSet + "/chairs", data.m_chairsImage);
    moveLeavedCards(set.findChild("leaved-cards"), data);
    moveLogo(set.findChild("logo"), data);

    const CStringUtf8 avatars = descriptionPath + "/" + gameVariantName(context, descriptionPath, "avatars");
    scl::CPosition avatar;
    tgload::childPosition(loader, avatars, avatar, "avatar-min-size");
    // The own avatar starts with the general size and is read separately only when the description
    // names one.
    scl::CPosition ownAvatar = avatar;
    if (loader.hasNode(avatars) && !loader.getNode(avatars).findChild("own-avatar-min-size").isNull())
        tgload::childPosition(loader, avatars, ownAvatar, "own-avatar-min-size");

    const CStringUtf8 layouts = descriptionPath + "/seats";
    const CStringUtf8 layoutName = gameVariantName(context, layouts, chinese ? "seat_chinese" : "seat");
    const CXmlElem first = set.child("seats").child("seat");
    size_t k = 0;
    // The index k also advances past an element skipped for lacking an "id", so the elements after
    // it keep their places in m_seats.
    for (const TiXmlElement* element = first.element(); element != nullptr;
         element = element->NextSiblingElement(), ++k)
    {
        if (k >= data.m_seats.size())
        {
            LUM_LOG_WARN(s_tableGraphicsSeatsLogger,
                         CStringUtf8("Seat elements beyond the ") +
                             CStringUtf8::fromInt32(static_cast<int32_t>(data.m_seats.size())) +
                             " seats of " + tableSet + " ignored");
            break;
        }
        const CXmlElem seatElement(element);
        if (!seatElement.hasAttribute("id"))
            continue;
        CSeatGraphicsData& seat = data.m_seats[k];
        seat.m_id = seatElement.attribute("id").value().toInt32();
        // The index is stored, not the id: with ids 3, 1, 5 and a client seat id of 5, it becomes
        // 2. Without a match the old index stays.
        if (seat.m_id == clientSeatId)
            data.m_clientSeatIndex = static_cast<int>(k);
        // Layouts are found by seat id, not by index, so table sets of different seat counts can
        // share a layout.
        const CStringUtf8 layout =
            layouts + "/" + layoutName + "[id=" + CStringUtf8::fromInt32(seat.m_id) + "]";
        CSeatLayoutReader(context, layout, seat, avatar.size(), ownAvatar.size()).read(chinese);
    }
}

} // namespace Poker::gui
