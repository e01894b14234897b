// The players section of the table-graphics description: section settings, the player elements
// with templates and game variants, and the places they put on the seats that use them.
#include "table/ctablegraphicsdata.h"
#include "table/playertemplatereaders.h"
#include "table/private/tablegraphicsloading.h"
#include "table/tablegraphicsloader.h"

#include "config/valueconverters.h"
#include "lum/base/conversions.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

// Turns the player elements into seat descriptions and writes their places onto the seats. One
// reader object walks through the elements in document order; for each it resets its working
// members, optionally starts from an earlier description as a template, runs the read methods in a
// fixed order and stores the result by id. Pictures, fonts and flags go into the description,
// while places of texts and marks go straight into the seats whose player id matches, with a seat
// or info origin added. The seats and the balloon pictures must therefore be in the drawing data
// before this code runs.
const scl::CPosition kPlayersDefaultPosition(0, 0, 100, 20);

bool isExactlyTrue(const CXmlElem& element, const char* name)
{
    // The comparison is exact, so a missing attribute, True and 1 all count as false.
    return element.hasAttribute(name) && element.attribute(name).value() == CStringUtf8("true");
}

scl::CPosition offsetBy(scl::CPosition position, const scl::CPoint& origin)
{
    // position is a by-value copy, so one element's place can be offset for several seats in turn
    // without the origins adding up.
    position.x += origin.x;
    position.y += origin.y;
    return position;
}

// The element in progress lives in m_desc, m_info and m_ownInfo, and the read methods work on
// these members. The description reaches the drawing data at the end of readPlayer, but seats are
// written as the methods run, so an exception halfway can leave seats changed without a stored
// description.
class CPlayersReader
{
public:
    // m_poker is null when the data is not a CTableGraphicsData. The methods that use the Chinese
    // members dereference it unchecked, so their calls are made behind a null test.
    CPlayersReader(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data)
        : m_scope(tableSkins, data), m_context(m_scope.context()), m_loader(m_scope.loader()), m_data(data),
          m_poker(dynamic_cast<CTableGraphicsData*>(&data)), m_chinese(tgload::isChineseFamily(data))
    {
    }

    void read(const CStringUtf8& descriptionPath)
    {
        if (!m_loader.hasNode(descriptionPath))
            return;
        const CXmlElem description = m_loader.getNode(descriptionPath);
        // Two layouts are accepted. With a players element the settings sit on it and the elements
        // are players/player; without one, the player elements stand directly in the description
        // and the settings are looked up under the path /player.
        const bool wrapped = !description.findChild("players").isNull();
        const CStringUtf8 section = descriptionPath + (wrapped ? "/players" : "/player");
        readSettings(section);
        if (m_poker != nullptr && m_chinese)
            tgload::guarded([&] { readChineseFonts(section); });
        // This path has no id yet; readPlayer adds the [id=N] part for an element that has one.
        m_playersPath = wrapped ? section + "/player" : section;
        const CXmlElem parent = wrapped ? description.findChild("players") : description;
        const CXmlElem first = parent.child("player");
        for (const TiXmlElement* element = first.element(); element != nullptr;
             element = element->NextSiblingElement())
            readPlayer(CXmlElem(element));
    }

private:
    // --- section ---
    void readSettings(const CStringUtf8& section)
    {
        const auto label = [&](const char* name, CStringUtf8& key, scl::CColor& colour)
        {
            const CStringUtf8 path = section + "/" + name;
            if (!m_loader.hasNode(path))
                return;
            // Key and colour are independent: an element with just one of the attributes leaves
            // the other value as it was.
            const CXmlElem element = m_loader.getNode(path);
            if (element.hasAttribute("text"))
                key = element.attribute("text").value();
            if (element.hasAttribute("textcolor"))
                colour = parseColorValue(element.attribute("textcolor").value());
        };
        label("allintext", m_data.m_allInTextKey, m_data.m_allInTextColor);
        label("nocashtext", m_data.m_noCashTextKey, m_data.m_noCashTextColor);

        const CStringUtf8 path = section + "/opacity";
        const CXmlElem opacity = m_loader.hasNode(path) ? m_loader.getNode(path) : CXmlElem();
        const auto number = [&](const char* name, double& value)
        {
            if (opacity.isNull() || !opacity.hasAttribute(name))
                return false;
            value = opacity.attribute(name).value().toDouble();
            return true;
        };
        number("folded", m_data.m_foldedOpacity);
        // The avatar opacity follows the general one, which must be read first: folded 0.5 without
        // folded-avatar makes both 0.5. The two avatar shadow values have no such substitute and
        // keep what they had.
        if (!number("folded-avatar", m_data.m_foldedAvatarOpacity))
            m_data.m_foldedAvatarOpacity = m_data.m_foldedOpacity;
        number("sitting-out", m_data.m_sittingOutOpacity);
        if (!number("sitting-out-avatar", m_data.m_sittingOutAvatarOpacity))
            m_data.m_sittingOutAvatarOpacity = m_data.m_sittingOutOpacity;
        number("sitting-out-avatar-shadow", m_data.m_sittingOutAvatarShadowOpacity);
        number("action-avatar-shadow", m_data.m_actionAvatarShadowOpacity);
        number("disconnected", m_data.m_disconnectedOpacity);
        if (!number("disconnected-avatar", m_data.m_disconnectedAvatarOpacity))
            m_data.m_disconnectedAvatarOpacity = m_data.m_disconnectedOpacity;
        number("empty-tournament", m_data.m_emptyTournamentOpacity);
    }

    void readChineseFonts(const CStringUtf8& section)
    {
        m_loader.loadFont(section + "/chinese-comb-text", m_poker->m_chineseCombinationFont, "font");
        m_loader.loadFont(section + "/chinese-p2p-result-text", m_poker->m_chineseP2PResultFont, "font");
        m_loader.loadFont(section + "/chinese-won-result-text", m_poker->m_chineseWonResultFont, "font");
        m_loader.loadFont(section + "/chinese-lost-result-text", m_poker->m_chineseLostResultFont, "font");
    }

    // --- one player element ---
    void readPlayer(const CXmlElem& element)
    {
        // The reader is used for all elements, so everything the last one left has to go;
        // otherwise a player without a template would inherit from its predecessor.
        m_desc = CPlayerSeatDesc();
        m_info = CChinesePlayerInfo();
        m_ownInfo = CChinesePlayerInfo();
        m_elementPath = m_playersPath;
        m_templatePath = CStringUtf8();
        m_templateId = 0;
        m_fromTemplate = false;
        if (element.hasAttribute("templateId"))
        {
            m_templateId = element.attribute("templateId").value().toInt32();
            // Templates are found among the descriptions stored so far, so the template has to
            // come earlier in the document; naming a later or unknown id ends the load.
            const auto found = m_data.m_playerSeats.find(m_templateId);
            if (found == m_data.m_playerSeats.end())
                throwTemplateError();
            // The copy is the starting point and the element's own parts then replace pieces of
            // it. It also brings in the template's id, which the code below overwrites in both
            // branches.
            m_desc = found->second;
            if (m_poker != nullptr)
            {
                const auto chinese = m_poker->m_playerChineseSeats.find(m_templateId);
                if (chinese == m_poker->m_playerChineseSeats.end())
                    throwTemplateError();
                m_info = chinese->second.m_info;
                m_ownInfo = chinese->second.m_ownInfo;
            }
            m_templatePath = m_playersPath + "[id=" + CStringUtf8::fromInt32(m_templateId) + "]";
            m_fromTemplate = true;
        }
        if (element.hasAttribute("id"))
        {
            // With templateId 1 and id 3 the own path ends in player[id=3] and the template path
            // in player[id=1]. Without an id the element is stored as 0 and its path has no id
            // filter.
            m_desc.m_id = element.attribute("id").value().toInt32();
            m_elementPath = m_playersPath + "[id=" + CStringUtf8::fromInt32(m_desc.m_id) + "]";
        }
        else
            m_desc.m_id = 0;

        // The order matters: the masks and the empty-seat sizes use pictures read here, and the
        // statistics texts use the place of the short statistics mark. Before moving a call, check
        // what it reads from m_desc and from the seats.
        readPictures();
        readCombinationBars();
        readEmptySeatSizes();
        readMasksAndHighlights();
        readNickAndMoneyTexts();
        if (m_poker != nullptr && m_chinese)
            readChineseTexts();
        readActionTexts();
        readChatPopup();
        readBalloons();
        readStatusTexts();
        readMarks();
        readStatistics();
        readBounty();
        readWinAnimation();
        readAvatarOrder();
        loadPlayerTimeBars(m_context, m_data, m_playersPath, m_templateId, m_desc);

        // From here on the description can serve as a template for later elements. A repeated id
        // replaces the earlier entry.
        m_data.m_playerSeats[m_desc.m_id] = m_desc;
        if (m_poker != nullptr)
            m_poker->m_playerChineseSeats[m_desc.m_id] = CChinesePlayerSeatDesc{m_info, m_ownInfo};
    }

    [[noreturn]] void throwTemplateError() const
    {
        const CStringUtf8 id("table-graphics-loader.error.player-template-id");
        CStringUtf8 text("Player template %1 is not defined before its use.");
        if (m_scope.strings().hasText(id))
            text = m_scope.strings().getText(id);
        throw lum::base::ELogicError(
            lum::base::formatPlaceholders(text, CStringUtf8::fromInt32(m_templateId)).c_str());
    }

    // --- paths ---
    // The element's own path of the name (game variant first).
    CStringUtf8 ownPath(const char* name) const
    {
        // Used for pictures, which need no look at the template because m_desc already holds the
        // template's copy.
        return m_elementPath + "/" + gameVariantName(m_context, m_elementPath, name);
    }
    // The source rule: the element's own path, else the template's when built on one.
    CStringUtf8 sourcePath(const CStringUtf8& name) const
    {
        const CStringUtf8 own = m_elementPath + "/" + gameVariantName(m_context, m_elementPath, name);
        // Places are kept on the seats and do not come along with the template's m_desc. A
        // description built on a template therefore reads the template's element again, so that
        // its own seats get the place too.
        if (!m_fromTemplate || m_loader.hasNode(own))
            return own;
        // The variant is chosen afresh for the template, as it may offer other variants than the
        // element. When neither has the node, the path returned here does not exist, so callers
        // have to test it.
        return m_templatePath + "/" + gameVariantName(m_context, m_templatePath, name);
    }
    CXmlElem nodeAt(const CStringUtf8& path) const
    {
        return m_loader.hasNode(path) ? m_loader.getNode(path) : CXmlElem();
    }

    // Every seat whose player id is the description's.
    void forSeats(const std::function<void(CSeatGraphicsData&)>& apply)
    {
        // No match is not an error: a description used by no seat is still stored and can act as a
        // template.
        for (CSeatGraphicsData& seat : m_data.m_seats)
            if (seat.m_playerId == m_desc.m_id)
                apply(seat);
    }

    // --- pictures, frames and bars ---
    bool image(const char* name, scl::CImage& member) const
    {
        // Loaded into a local first, so a failed load keeps the member's picture, be it the
        // template's or an empty one.
        scl::CImage read;
        const CXmlElem element = nodeAt(ownPath(name));
        if (element.isNull() || !m_loader.loadImageFromNode(element, read, CStringUtf8()))
            return false;
        member = read;
        return true;
    }
    // Not loaded: a copy of the source unless the description came from a template.
    void imageOrCopy(const char* name, scl::CImage& member, const scl::CImage& source) const
    {
        // With a template the member already holds the template's result. An element that replaces
        // active but not own_active thus keeps the template's own picture and does not take its
        // new active one.
        if (!image(name, member) && !m_fromTemplate)
            member = source;
    }

    void readPictures()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        image("active", look.m_activeImage);
        image("active_avatar_bg", look.m_activeAvatarBgImage);
        image("folded", look.m_foldedImage);
        image("disconnected", look.m_disconnectedImage);
        image("absent", look.m_absentImage);
        // The substitutes form a chain, folded from active, disconnected from folded, absent from
        // disconnected, so the lines must keep this order. Without a template, a skin with just
        // active_avatar_bg ends up with that picture in all four.
        imageOrCopy("folded_avatar_bg", look.m_foldedAvatarBgImage, look.m_activeAvatarBgImage);
        imageOrCopy("disconnected_avatar_bg", look.m_disconnectedAvatarBgImage, look.m_foldedAvatarBgImage);
        imageOrCopy("absent_avatar_bg", look.m_absentAvatarBgImage, look.m_disconnectedAvatarBgImage);
        image("frame_colored", m_desc.m_frameColoredImage);
        image("frame_default", m_desc.m_frameDefaultImage);
        image("frame_highlighted", m_desc.m_frameHighlightedImage);
        image("frame_shadow", m_desc.m_frameShadowImage);
        // Each own picture copies the finished general one, so the general pictures, including
        // their substitutes, have to be complete by now.
        imageOrCopy("own_active", own.m_activeImage, look.m_activeImage);
        imageOrCopy("own_active_avatar_bg", own.m_activeAvatarBgImage, look.m_activeAvatarBgImage);
        imageOrCopy("own_folded", own.m_foldedImage, look.m_foldedImage);
        imageOrCopy("own_folded_avatar_bg", own.m_foldedAvatarBgImage, look.m_foldedAvatarBgImage);
        imageOrCopy("own_disconnected", own.m_disconnectedImage, look.m_disconnectedImage);
        imageOrCopy("own_disconnected_avatar_bg", own.m_disconnectedAvatarBgImage,
                    look.m_disconnectedAvatarBgImage);
        imageOrCopy("own_absent", own.m_absentImage, look.m_absentImage);
        imageOrCopy("own_absent_avatar_bg", own.m_absentAvatarBgImage, look.m_absentAvatarBgImage);
        image("turn_mark", look.m_turnMarkImage);
        imageOrCopy("own_turn_mark", own.m_turnMarkImage, look.m_turnMarkImage);
        image("empty-seat", m_desc.m_emptySeatImage);
        // Unlike imageOrCopy, the two alternates take the normal picture for descriptions built on
        // a template as well.
        if (!image("empty-seat-alt", m_desc.m_emptySeatAltImage))
            m_desc.m_emptySeatAltImage = m_desc.m_emptySeatImage;
        image("empty-seat-avatar-bg", m_desc.m_emptySeatAvatarBgImage);
        if (!image("empty-seat-avatar-bg-alt", m_desc.m_emptySeatAvatarBgAltImage))
            m_desc.m_emptySeatAvatarBgAltImage = m_desc.m_emptySeatAvatarBgImage;
    }

    void readCombinationBars()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        const auto bar = [&](const char* barName, const char* textName, scl::CImage& member,
                             scl::CFont CPlayerLookInfo::*font)
        {
            // The bar names are looked up under the element alone, not under the template; values
            // from a template are already in m_desc.
            if (!m_loader.hasNode(m_elementPath))
                return;
            loadBarWithTextFont(m_context, m_elementPath, member,
                                gameVariantName(m_context, m_elementPath, barName),
                                gameVariantName(m_context, m_elementPath, textName), look.*font, own.*font);
        };
        bar("player-combination-one-bar", "player-combination-one-seat-text", m_desc.m_combinationOneBarImage,
            &CPlayerLookInfo::m_combinationOneSeatTextFont);
        bar("player-combination-two-bar", "player-combination-two-seat-text", m_desc.m_combinationTwoBarImage,
            &CPlayerLookInfo::m_combinationTwoSeatTextFont);
        // Emptiness decides, so a bar already there, from this element or a template, is kept. The
        // one bar must be read first, as it stands in for the two and four bars; the win bars
        // follow the same pattern among themselves.
        if (m_desc.m_combinationTwoBarImage.isEmpty())
            m_desc.m_combinationTwoBarImage = m_desc.m_combinationOneBarImage;
        bar("player-combination-four-bar", "player-combination-four-seat-text",
            m_desc.m_combinationFourBarImage, &CPlayerLookInfo::m_combinationFourSeatTextFont);
        if (m_desc.m_combinationFourBarImage.isEmpty())
            m_desc.m_combinationFourBarImage = m_desc.m_combinationOneBarImage;
        bar("win-player-combination-one-bar", "win-player-combination-one-seat-text",
            m_desc.m_winCombinationOneBarImage, &CPlayerLookInfo::m_winCombinationOneSeatTextFont);
        bar("win-player-combination-two-bar", "win-player-combination-two-seat-text",
            m_desc.m_winCombinationTwoBarImage, &CPlayerLookInfo::m_winCombinationTwoSeatTextFont);
        if (m_desc.m_winCombinationTwoBarImage.isEmpty())
            m_desc.m_winCombinationTwoBarImage = m_desc.m_winCombinationOneBarImage;
        bar("win-player-combination-four-bar", "win-player-combination-four-seat-text",
            m_desc.m_winCombinationFourBarImage, &CPlayerLookInfo::m_winCombinationFourSeatTextFont);
        if (m_desc.m_winCombinationFourBarImage.isEmpty())
            m_desc.m_winCombinationFourBarImage = m_desc.m_winCombinationOneBarImage;
    }

    void readEmptySeatSizes()
    {
        const auto complete =
            [](scl::CPosition& position, const scl::CImage& first, const scl::CImage& second)
        {
            // Width and height are completed separately, and a size given in the description
            // stays. The second picture counts when the first is empty: with no seat picture and
            // an 80 by 80 avatar background, an open empty-seat position becomes 80 by 80.
            const scl::CImage& picture = first.isEmpty() ? second : first;
            if (!position.fixedWidth)
                position.width = picture.width();
            if (!position.fixedHeight)
                position.height = picture.height();
        };
        forSeats(
            [&](CSeatGraphicsData& seat)
            {
                complete(seat.m_emptySeatPos, m_desc.m_emptySeatImage, m_desc.m_emptySeatAvatarBgImage);
                complete(seat.m_emptySeatAltPos, m_desc.m_emptySeatAltImage,
                         m_desc.m_emptySeatAvatarBgAltImage);
                complete(seat.m_emptySeatAvatarBgPos, m_desc.m_emptySeatAvatarBgImage,
                         m_desc.m_emptySeatImage);
                complete(seat.m_emptySeatAvatarBgAltPos, m_desc.m_emptySeatAvatarBgAltImage,
                         m_desc.m_emptySeatAltImage);
            });
    }

    void readMasksAndHighlights()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        image("avatar_mask", look.m_avatarMaskImage);
        imageOrCopy("own_avatar_mask", own.m_avatarMaskImage, look.m_avatarMaskImage);
        image("active_highlighted", look.m_activeHighlightedImage);
        imageOrCopy("active_highlighted_avatar_bg", look.m_activeHighlightedAvatarBgImage,
                    look.m_activeAvatarBgImage);
        imageOrCopy("own_active_highlighted", own.m_activeHighlightedImage, look.m_activeHighlightedImage);
        imageOrCopy("own_active_highlighted_avatar_bg", own.m_activeHighlightedAvatarBgImage,
                    look.m_activeHighlightedAvatarBgImage);
    }

    // --- seat texts ---
    // A seat text: its element (an own element must exist), its "pos" and its font straight into
    // `font`; false when one of them is missing. The position comes back anchored.
    bool seatText(const char* name, scl::CFont& font, CXmlElem& element, scl::CPosition& position) const
    {
        // The node comes from sourcePath, so a template's text is placed on this description's
        // seats when the element has none. The place is still relative to the info picture here;
        // the caller adds the origin.
        element = nodeAt(sourcePath(name));
        if (element.isNull())
            return false;
        const CXmlElem pos = element.findChild("pos");
        if (pos.isNull() || !m_loader.getPositionFromNode(pos, position, "pos"))
            return false;
        // The font is read after the position has been accepted, so an element without a pos
        // leaves the caller's font alone.
        if (!m_loader.loadFontFromNode(element, font, "font"))
            return false;
        CResLoader::alignPosition(position);
        return true;
    }

    // Places the position on the seats' field of both looks: with the info origin on the look of
    // other players, with the own info origin on the own look.
    void placeInfo(const scl::CPosition& position, scl::CPosition CSeatLook::*field)
    {
        forSeats(
            [&](CSeatGraphicsData& seat)
            {
                // The same offset is added to two origins, since the info picture of the own look
                // may sit elsewhere: offset (10, 5) gives (110, 205) at origin (100, 200) and (60,
                // 305) at (50, 300).
                seat.m_look.*field = offsetBy(position, seat.m_look.m_infoImgPos.point());
                seat.m_ownLook.*field = offsetBy(position, seat.m_ownLook.m_infoImgPos.point());
            });
    }
    void placeOwnInfo(const scl::CPosition& position, scl::CPosition CSeatLook::*field)
    {
        // Leaves the general look alone and overwrites the place placeInfo may have put on the own
        // look, so it has to run after it.
        forSeats([&](CSeatGraphicsData& seat)
                 { seat.m_ownLook.*field = offsetBy(position, seat.m_ownLook.m_infoImgPos.point()); });
    }

    void readNickAndMoneyTexts()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        CXmlElem element;
        scl::CPosition position;
        if (seatText("nicktext", look.m_nickFont, element, position))
        {
            look.m_nickCapitalize = own.m_nickCapitalize = isExactlyTrue(element, "capitalize");
            look.m_nickAdjustFont = own.m_nickAdjustFont = isExactlyTrue(element, "adjust-font");
            // The own look takes over the general font before ownnicktext is tried; the other way
            // round this copy would wipe out the own font.
            own.m_nickFont = look.m_nickFont;
            placeInfo(position, &CSeatLook::m_nickTextPos);
        }
        if (seatText("ownnicktext", own.m_nickFont, element, position))
        {
            look.m_nickCapitalize = own.m_nickCapitalize = isExactlyTrue(element, "capitalize");
            own.m_nickAdjustFont = isExactlyTrue(element, "adjust-font");
            placeOwnInfo(position, &CSeatLook::m_nickTextPos);
        }
        if (seatText(m_chinese ? "chinese-moneytext" : "moneytext", look.m_moneyFont, element, position))
            placeInfo(position, &CSeatLook::m_moneyTextPos);
        if (seatText(m_chinese ? "chinese-ownmoneytext" : "ownmoneytext", own.m_moneyFont, element, position))
            placeOwnInfo(position, &CSeatLook::m_moneyTextPos);
    }

    void readActionTexts()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        CXmlElem element;
        scl::CPosition position;
        if (seatText("actiontext", look.m_actionFont, element, position))
        {
            look.m_actionCapitalize = own.m_actionCapitalize = isExactlyTrue(element, "capitalize");
            own.m_actionFont = look.m_actionFont;
            placeInfo(position, &CSeatLook::m_actionTextPos);
        }
        if (seatText("ownactiontext", own.m_actionFont, element, position))
        {
            look.m_ownActionCapitalize = own.m_ownActionCapitalize = isExactlyTrue(element, "capitalize");
            placeOwnInfo(position, &CSeatLook::m_actionTextPos);
        }
        if (!g_sittingOutTextsEnabled)
            return;
        if (seatText("sittingouttext", look.m_sittingOutFont, element, position))
        {
            look.m_sittingOutCapitalize = own.m_sittingOutCapitalize = isExactlyTrue(element, "capitalize");
            own.m_sittingOutFont = look.m_sittingOutFont;
            placeInfo(position, &CSeatLook::m_sittingOutTextPos);
        }
        if (seatText("ownsittingouttext", own.m_sittingOutFont, element, position))
        {
            look.m_ownSittingOutCapitalize = own.m_ownSittingOutCapitalize =
                isExactlyTrue(element, "capitalize");
            placeOwnInfo(position, &CSeatLook::m_sittingOutTextPos);
        }
    }

    void readChatPopup()
    {
        if (!g_chatPopupsEnabled)
            return;
        const CStringUtf8 path = sourcePath("chat-msg-popup");
        const CXmlElem popup = nodeAt(path);
        if (!popup.isNull())
        {
            // Clears the pictures copied from a template; the loop below appends, so without this
            // they would be kept in addition.
            m_desc.m_chatPopupImages.clear();
            scl::CFont font;
            if (m_loader.loadFontFromNode(popup, font, "font"))
            {
                m_desc.m_chatPopupFont = font;
                m_desc.m_chatPopupAdjustFont = isExactlyTrue(popup, "adjust-font");
            }
        }
        // The pictures' element names resolve under the pop-up's source path.
        const std::string full = path.toStdString();
        // Dropping the last path part gives the player element the pop-up was looked up in, own or
        // template: .../player[id=1]/chat-msg-popup becomes .../player[id=1]. The pictures are
        // thus siblings of the pop-up, not children, and come from the same player element.
        const CStringUtf8 base(full.substr(0, full.find_last_of('/')));
        for (const char* name : {"chat-msg-popup-img-1", "chat-msg-popup-img-2", "chat-msg-popup-img-3"})
        {
            const CXmlElem element = nodeAt(base + "/" + gameVariantName(m_context, base, name));
            // A missing number is skipped and does not end the list: with pictures 1 and 3
            // present, picture 3 gets index 1.
            if (element.isNull())
                continue;
            scl::CImage picture;
            if (m_loader.loadImageFromNode(element.child("img"), picture, CStringUtf8()))
                m_desc.m_chatPopupImages.push_back(picture);
        }
    }

    void readBalloons()
    {
        if (!g_infoBalloonsEnabled)
            return;
        scl::CPosition last;
        CBalloonMap places;
        CBalloonContext balloons{m_context, m_elementPath, m_fromTemplate, m_templatePath, last, places};
        loadInfoBalloons(balloons, "infoballoons", "infoballoon");
        forSeats(
            [&](CSeatGraphicsData& seat)
            {
                // Without a single place the seats are emptied; otherwise places are set action by
                // action, and entries for actions not listed here stay.
                if (places.empty())
                {
                    seat.m_look.m_infoBalloonPositions.clear();
                    seat.m_ownLook.m_infoBalloonPositions.clear();
                }
                for (const auto& place : places)
                {
                    seat.m_look.m_infoBalloonPositions[place.first] =
                        offsetBy(place.second, seat.m_look.m_infoImgPos.point());
                    seat.m_ownLook.m_infoBalloonPositions[place.first] =
                        offsetBy(place.second, seat.m_ownLook.m_infoImgPos.point());
                }
            });
        // With a place under key 0 the check is dropped. Otherwise each non-empty balloon picture
        // of the table needs a place of its own: pictures for 2 and 5 with a place for 5 alone
        // raise the error for 2. Own places are read later and do not count.
        if (places.count(0) == 0)
        {
            std::vector<int> actions;
            for (const auto& balloon : m_data.m_infoBalloons)
                if (!balloon.second.isEmpty() && places.count(balloon.first) == 0)
                    actions.push_back(balloon.first);
            if (!actions.empty())
                throwLoaderError(m_context, "Action ballooon position absent for '%1'",
                                 playerActionConverter()
                                     .findByValue(*std::min_element(actions.begin(), actions.end()))
                                     .key);
        }
        loadInfoBalloons(balloons, "owninfoballoons", "owninfoballoon");
        forSeats(
            [&](CSeatGraphicsData& seat)
            {
                // places is the map of the first call, used again, and may still hold entries from
                // it; for those the loop writes the own place computed before once more.
                for (const auto& place : places)
                    seat.m_ownLook.m_infoBalloonPositions[place.first] =
                        offsetBy(place.second, seat.m_ownLook.m_infoImgPos.point());
            });
    }

    // A status text: "pos" (default when none) and font (the default when none) of the element.
    bool statusText(const char* name, scl::CGraphicsText& text, const CStringUtf8& skinTextId,
                    CXmlElem& element)
    {
        element = nodeAt(sourcePath(name));
        if (element.isNull())
            return false;
        // Position and font start from defaults, not from the text copied from a template, so an
        // element that gives one of them resets the other.
        scl::CPosition position = kPlayersDefaultPosition;
        const CXmlElem pos = element.findChild("pos");
        if (!pos.isNull())
            m_loader.getPositionFromNode(pos, position, "pos");
        scl::CFont font;
        m_loader.loadFontFromNode(element, font, "font");
        text.setPosition(position);
        text.setFont(font);
        if (!skinTextId.empty())
            text.setText(m_scope.strings().getText(skinTextId));
        return true;
    }

    static void drawAtSeatPos(const CXmlElem& element, bool& flag)
    {
        // Just the two exact words change the flag; a missing attribute or another word keeps the
        // default or the template's choice.
        if (!element.hasAttribute("drawAtSeatPos"))
            return;
        const CStringUtf8 value = element.attribute("drawAtSeatPos").value();
        if (value == CStringUtf8("true"))
            flag = true;
        else if (value == CStringUtf8("false"))
            flag = false;
    }

    void readStatusTexts()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        CXmlElem element;
        if (statusText("empty-seat-text", m_desc.m_emptySeatText, CStringUtf8(), element))
        {
            look.m_emptySeatTextCapitalize = isExactlyTrue(element, "capitalize");
            drawAtSeatPos(element, m_desc.m_emptySeatTextAtSeatPos);
        }
        if (statusText("empty-seat-text-alt", m_desc.m_emptySeatAltText, CStringUtf8(), element))
        {
            look.m_emptySeatAltTextCapitalize = isExactlyTrue(element, "capitalize");
            drawAtSeatPos(element, m_desc.m_emptySeatAltTextAtSeatPos);
        }
        else
        {
            // Copies the whole text, so wording, font and place match; empty-seat-text therefore
            // has to be read before.
            m_desc.m_emptySeatAltText = m_desc.m_emptySeatText;
            look.m_emptySeatAltTextCapitalize = look.m_emptySeatTextCapitalize;
        }
        const CStringUtf8 disconnected("dlg.table.tablegraphics.disconnected-seat-text");
        statusText("disconnected-seat-text", look.m_disconnectedSeatText, disconnected, element);
        if (!statusText("own-disconnected-seat-text", own.m_disconnectedSeatText, disconnected, element))
            own.m_disconnectedSeatText = look.m_disconnectedSeatText;
        const CStringUtf8 absent("dlg.table.tablegraphics.absent-seat-text");
        statusText("absent-seat-text", look.m_absentSeatText, absent, element);
        if (!statusText("own-absent-seat-text", own.m_absentSeatText, absent, element))
            own.m_absentSeatText = look.m_absentSeatText;
    }

    // --- marks ---
    enum class EOrigin
    {
        // The point a mark's position is measured from: the info picture of the general look, that
        // of the own look, or the seat itself.
        Info,
        OwnInfo,
        Seat
    };
    static scl::CPoint originOf(const CSeatGraphicsData& seat, EOrigin origin)
    {
        switch (origin)
        {
        case EOrigin::Info:
            return seat.m_look.m_infoImgPos.point();
        case EOrigin::OwnInfo:
            return seat.m_ownLook.m_infoImgPos.point();
        case EOrigin::Seat:
            break;
        }
        return seat.point();
    }

    // The mark's element when it exists; its required "pos" placed into the seats' field (and
    // copied into the own field when given).
    CXmlElem placedMark(const char* name, EOrigin origin,
                        const std::function<scl::CPosition&(CSeatGraphicsData&)>& field,
                        const std::function<scl::CPosition&(CSeatGraphicsData&)>& ownCopy = nullptr)
    {
        const CXmlElem element = nodeAt(sourcePath(name));
        if (element.isNull())
            return element;
        scl::CPosition position;
        m_loader.getPositionFromNode(element.child("pos"), position, "pos");
        forSeats(
            [&](CSeatGraphicsData& seat)
            {
                // The own copy takes the finished table position, so it lands on the same spot;
                // this differs from placeInfo, which adds the own look's origin separately.
                field(seat) = offsetBy(position, originOf(seat, origin));
                if (ownCopy)
                    ownCopy(seat) = field(seat);
            });
        return element;
    }

    // The mark's required "img" into the member (unchanged when it does not load).
    void markImage(const CXmlElem& element, scl::CImage& member) const
    {
        scl::CImage picture;
        if (m_loader.loadImageFromNode(element.child("img"), picture, CStringUtf8()))
            member = picture;
    }

    void readMarks()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        using Seat = CSeatGraphicsData;
        const auto lookField = [](scl::CPosition CSeatLook::*member)
        {
            // The member pointer is captured by value, since the inner lambda outlives the call
            // that made it. The written-out return type matters: a deduced one would return a
            // copy, and placedMark could not write through it.
            return [member](Seat& seat) -> scl::CPosition& { return seat.m_look.*member; };
        };
        const auto ownField = [](scl::CPosition CSeatLook::*member)
        {
            return [member](Seat& seat) -> scl::CPosition& { return seat.m_ownLook.*member; };
        };

        // Sets the place in both looks first; ownratings may then replace the own one. The rating
        // itself is loaded by path, so sourcePath is asked again and gives the same element.
        CXmlElem element = placedMark("ratings", EOrigin::Info, lookField(&CSeatLook::m_ratingPos),
                                      ownField(&CSeatLook::m_ratingPos));
        if (!element.isNull())
        {
            look.m_rating.load(m_loader, sourcePath("ratings"));
            own.m_rating = look.m_rating;
        }
        if (!placedMark("ownratings", EOrigin::OwnInfo, ownField(&CSeatLook::m_ratingPos)).isNull())
            own.m_rating.load(m_loader, sourcePath("ownratings"));
        element = placedMark("player-note", EOrigin::Seat,
                             [](Seat& seat) -> scl::CPosition& { return seat.m_playerNotePos; });
        if (!element.isNull())
            markImage(element, m_desc.m_playerNoteImage);

        const auto pair = [&](const char* name, const char* ownName, EOrigin origin, EOrigin ownOrigin,
                              scl::CPosition CSeatLook::*field, scl::CImage CPlayerLookInfo::*picture)
        {
            // The general mark fills both looks, then the own mark overrides place and picture of
            // the own look. If the own picture does not load, the general one copied before stays.
            const CXmlElem mark = placedMark(name, origin, lookField(field), ownField(field));
            if (!mark.isNull())
            {
                markImage(mark, look.*picture);
                own.*picture = look.*picture;
            }
            const CXmlElem ownMark = placedMark(ownName, ownOrigin, ownField(field));
            if (!ownMark.isNull())
                markImage(ownMark, own.*picture);
        };
        pair("share-prize", "own-share-prize", EOrigin::Info, EOrigin::OwnInfo, &CSeatLook::m_sharePrizePos,
             &CPlayerLookInfo::m_sharePrizeImage);
        pair("pro-player", "own-pro-player", EOrigin::Seat, EOrigin::Seat, &CSeatLook::m_proPlayerPos,
             &CPlayerLookInfo::m_proPlayerImage);
        pair("run-it-twice-player", "own-run-it-twice-player", EOrigin::Seat, EOrigin::Seat,
             &CSeatLook::m_runItTwicePos, &CPlayerLookInfo::m_runItTwiceImage);
    }

    void readStatistics()
    {
        const CXmlElem params = nodeAt(sourcePath("statistics_params"));
        if (!params.isNull())
            m_desc.m_statisticsReversed = isExactlyTrue(params, "reversed");
        CXmlElem element =
            placedMark("statistics_short", EOrigin::Info,
                       [](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_statisticsShortPos; });
        if (!element.isNull())
            markImage(element, m_desc.m_statisticsShortImage);
        element =
            placedMark("statistics_full", EOrigin::Info,
                       [](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_statisticsFullPos; });
        if (!element.isNull())
            markImage(element, m_desc.m_statisticsFullImage);

        for (size_t k = 0; k < CPlayerSeatDesc::kStatTexts; ++k)
        {
            const CStringUtf8 name = "stat" + CStringUtf8::fromInt32(static_cast<int32_t>(k + 1));
            const CXmlElem text = nodeAt(sourcePath(name));
            const CXmlElem pos = text.isNull() ? CXmlElem() : text.findChild("pos");
            if (pos.isNull())
                continue;
            scl::CPosition position;
            m_loader.getPositionFromNode(pos, position, "pos");
            scl::CFont font;
            if (!m_loader.loadFontFromNode(text, font, "font"))
                continue;
            CResLoader::alignPosition(position);
            // Grows the list just far enough, so a gap keeps its slot: stat1 and stat3 without
            // stat2 give three entries with a default one in the middle. The seat positions below
            // grow the same way, which keeps both lists on the same index.
            if (m_desc.m_statTextStyles.size() <= k)
                m_desc.m_statTextStyles.resize(k + 1);
            m_desc.m_statTextStyles[k] = CStatTextStyle{font, isExactlyTrue(text, "adjust-font")};
            forSeats(
                [&](CSeatGraphicsData& seat)
                {
                    if (seat.m_statTextPositions.size() <= k)
                        seat.m_statTextPositions.resize(k + 1);
                    // The origin is the place of the short statistics mark, already in table
                    // coordinates, so that mark has to be placed above before the texts are.
                    seat.m_statTextPositions[k] = offsetBy(position, seat.m_statisticsShortPos.point());
                });
        }
    }

    void readBounty()
    {
        CPlayerLookInfo& look = m_desc.m_look;
        CPlayerLookInfo& own = m_desc.m_ownLook;
        const auto mark =
            [&](const char* name, scl::CPosition CSeatLook::*field, scl::CImage CPlayerLookInfo::*picture)
        {
            const CXmlElem element = placedMark(
                name, EOrigin::Seat,
                [field](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_look.*field; },
                [field](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_ownLook.*field; });
            if (element.isNull())
                return;
            // Bounty marks have no own elements here: the own look shows the same picture at the
            // same place.
            markImage(element, look.*picture);
            own.*picture = look.*picture;
        };
        mark("bounty", &CSeatLook::m_bountyPos, &CPlayerLookInfo::m_bountyImage);
        mark("bounty-bg", &CSeatLook::m_bountyBgPos, &CPlayerLookInfo::m_bountyBgImage);
        const CXmlElem reward = placedMark(
            "bounty-reward", EOrigin::Seat,
            [](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_look.m_bountyRewardPos; },
            [](CSeatGraphicsData& seat) -> scl::CPosition& { return seat.m_ownLook.m_bountyRewardPos; });
        if (reward.isNull())
            return;
        // Starts from the default font, so the template's reward font does not show through, and
        // both looks get the same result.
        scl::CFont font = CResLoader::defaultFont();
        m_loader.loadFontFromNode(reward.child("font"), font, "font");
        look.m_bountyRewardFont = font;
        own.m_bountyRewardFont = font;
    }

    void readWinAnimation()
    {
        const CStringUtf8 path = sourcePath("win-animation");
        if (!m_loader.hasNode(path))
            return;
        const auto end = [&](const char* name, scl::CPosition CSeatLook::*field)
        {
            // Once win-animation exists, both ends are required. They are taken below one path, so
            // an element with its own animation does not borrow an end from the template.
            const CXmlElem element = tgload::requiredNode(m_loader, path + "/" + name);
            scl::CPosition position;
            m_loader.getPositionFromNode(element.child("pos"), position, "pos");
            forSeats(
                [&](CSeatGraphicsData& seat)
                {
                    seat.m_look.*field = offsetBy(position, seat.point());
                    seat.m_ownLook.*field = seat.m_look.*field;
                });
        };
        end("start-pos", &CSeatLook::m_winAnimationStartPos);
        end("end-pos", &CSeatLook::m_winAnimationEndPos);
    }

    void readAvatarOrder()
    {
        const auto topOnSeat = [&](const char* name, bool& flag)
        {
            const CXmlElem element = nodeAt(sourcePath(name));
            if (element.isNull() || !element.hasAttribute("top-on-seat"))
                return false;
            const CStringUtf8 value = element.attribute("top-on-seat").value();
            if (value != CStringUtf8("true") && value != CStringUtf8("false"))
                return false;
            flag = value == CStringUtf8("true");
            return true;
        };
        CPlayerLookInfo& look = m_desc.m_look;
        // The general flag has to be settled first, since the own one takes it over: avatar true
        // without own-avatar makes both true.
        if (!topOnSeat("avatar", look.m_avatarTopOnSeat))
            look.m_avatarTopOnSeat = false;
        if (!topOnSeat("own-avatar", m_desc.m_ownLook.m_avatarTopOnSeat))
            m_desc.m_ownLook.m_avatarTopOnSeat = look.m_avatarTopOnSeat;
    }

    // --- Chinese poker ---
    void readChineseTexts()
    {
        CXmlElem element;
        scl::CPosition position;
        const auto colours = [&](const char* name, bool both)
        {
            // The colours are looked up apart from the text itself, so they apply even when
            // seatText fails for lack of a pos or font. The general pass writes both infos and has
            // to come before the own pass, which then overrides the own colours.
            const CStringUtf8 path = sourcePath(name);
            const auto colour = [&](const char* child, scl::CColor CChinesePlayerInfo::*member)
            {
                const CXmlElem points = nodeAt(path + "/" + child);
                if (points.isNull() || !points.hasAttribute("color"))
                    return;
                const scl::CColor value = parseColorValue(points.attribute("color").value());
                m_ownInfo.*member = value;
                if (both)
                    m_info.*member = value;
            };
            colour("positive-points", &CChinesePlayerInfo::m_positivePointsColor);
            colour("negative-points", &CChinesePlayerInfo::m_negativePointsColor);
        };
        if (seatText("chinese-points-text", m_info.m_pointsFont, element, position))
        {
            m_ownInfo.m_pointsFont = m_info.m_pointsFont;
            placeInfo(position, &CSeatLook::m_chinesePointsTextPos);
        }
        colours("chinese-points-text", true);
        if (seatText("chinese-own-points-text", m_ownInfo.m_pointsFont, element, position))
            placeOwnInfo(position, &CSeatLook::m_chinesePointsTextPos);
        colours("chinese-own-points-text", false);

        // Without the general element the own one is not looked at either, and both infos keep
        // what they had.
        const CStringUtf8 hands = sourcePath("chinese-hand-points-info");
        if (!m_loader.hasNode(hands))
            return;
        readHandPoints(hands, m_info);
        const CStringUtf8 ownHands = sourcePath("own-chinese-hand-points-info");
        if (m_loader.hasNode(ownHands))
            readHandPoints(ownHands, m_ownInfo);
        else
        {
            // The six entries are copied one by one, because assigning the whole m_info would also
            // overwrite the own points font and colours read above. Both arrays come from the same
            // function, so equal indexes are the same entry.
            const std::array<CChinesePointsInfo*, 6> from = handPointsEntries(m_info);
            const std::array<CChinesePointsInfo*, 6> to = handPointsEntries(m_ownInfo);
            for (size_t i = 0; i < from.size(); ++i)
                *to[i] = *from[i];
        }
    }

    // Each entry's font and position start from the defaults; its picture stays when absent.
    void readHandPoints(const CStringUtf8& path, CChinesePlayerInfo& info) const
    {
        for (CChinesePointsInfo* entry : handPointsEntries(info))
        {
            // Needed for descriptions built on a template, whose copied fonts and places would
            // otherwise remain for entries that leave them out.
            entry->m_font = CResLoader::defaultFont();
            entry->m_pos = kPlayersDefaultPosition;
        }
        loadHandPointsEntries(m_context, path, info);
    }

    // Has to stay first: m_context and m_loader are references taken from it, and members are
    // initialised in declaration order.
    tgload::CLoadScope m_scope;
    const CDescriptionContext& m_context;
    const CResLoader& m_loader;
    CTableGraphicsDataBase& m_data;
    CTableGraphicsData* m_poker;
    bool m_chinese;
    CStringUtf8 m_playersPath;
    // The element being read.
    CPlayerSeatDesc m_desc;
    CChinesePlayerInfo m_info;
    CChinesePlayerInfo m_ownInfo;
    CStringUtf8 m_elementPath;
    CStringUtf8 m_templatePath;
    // 0 without a template, which is also an id a player can have, so m_fromTemplate tells the two
    // cases apart.
    int m_templateId = 0;
    bool m_fromTemplate = false;
};

} // namespace

// A new reader per call, so no state passes from one load to the next. The seats must already
// carry their player ids and info places, because the offsets are added to whatever stands there.
void loadTableGraphicsPlayers(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data,
                              const CStringUtf8& descriptionPath)
{
    CPlayersReader(tableSkins, data).read(descriptionPath);
}

} // namespace Poker::gui
