// The cards section of the table-graphics description: second sets, leaved cards, the card
// layout, the Chinese and rummy places and the faces and back.
#include "gui/base/cresfsdataprovider.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/private/tablegraphicsloading.h"
#include "table/tablegraphicsloader.h"

#include "clientcore/settings/cappsettings.h"
#include "lum/logging/clogger.h"

#include <string>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

lum::base::logging::CLogger s_tableGraphicsCardsLogger("Client.TableGraphics");

// The skin's folder name when the folder lies in "skins/<kind>/", else "base".
CStringUtf8 cardSkinName(const CSkinsManagerBase& skins, const char* kind)
{
    // With kind "cards", "x/skins/cards/classic/" loses its trailing slash, splits into the parent
    // "x/skins/cards" and the name "classic", and yields "classic" because the parent ends in
    // "skins/cards".
    std::string folder = skins.skinPath().toStdString();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const size_t slash = folder.find_last_of("/\\");
    // No separator at all, or nothing after it, leaves no folder name to take.
    if (slash == std::string::npos || slash + 1 >= folder.size())
        return "base";
    const std::string parent = folder.substr(0, slash);
    const std::string marker = std::string("skins/") + kind;
    if (parent.size() < marker.size() ||
        parent.compare(parent.size() - marker.size(), marker.size(), marker) != 0)
        return "base";
    return CStringUtf8(folder.substr(slash + 1));
}

bool isLeavedCardsGame(int32_t gameType)
{
    // Game types are compared as character codes. The answer gates both the leaved cards and the
    // undistributed card selector in readSets.
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'U';
}

// Fills the data from one cards section in steps that build on each other. setFolders settles the
// paths of the card pictures, readSets supplies the cell widths that readPlaces and correctSpaces
// use, readParams sets the scaling and the overlap mode, and readFaces supplies the back whose
// width correctSpaces may add. Results go straight into the data, so an error part way leaves the
// earlier steps' values there.
class CCardsReader
{
public:
    CCardsReader(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data, const CStringUtf8& path)
        : m_scope(tableSkins, data), m_loader(m_scope.loader()), m_data(data), m_path(path),
          m_gameType(tgload::gameTypeOf(data)), m_chinese(tgload::isChineseFamily(data))
    {
    }

    void setFolders(const CSkinsManagerBase& cardsSkins, const CSkinsManagerBase& cardBackSkins)
    {
        // The relative folder wins when it exists; "/Cards" is taken without a check. The set
        // checks below need this choice made first.
        m_folder = exists("../../../cards") ? CStringUtf8("../../../cards") : CStringUtf8("/Cards");
        m_face = cardSkinName(cardsSkins, "cards");
        // A chosen set without a folder under "face" falls back to "base", which is not checked
        // itself. The back set below follows the same rule independently, so face and back can
        // come from different sets.
        if (m_face != CStringUtf8("base") && !exists(m_folder + "/face/" + m_face))
            m_face = "base";
        m_back = cardSkinName(cardBackSkins, "card_back");
        if (m_back != CStringUtf8("base") && !exists(m_folder + "/back/" + m_back))
            m_back = "base";
    }

    void readSets()
    {
        const CCardContext cards = cardContext();
        const CStringUtf8 second =
            gameVariantName(m_scope.context(), m_path, m_chinese ? "second_set_chinese" : "second_set");
        // The second set is mandatory, since its cell width is used later for the expand width and
        // the card spaces.
        if (!loadCardMatrix(cards, m_data.m_secondSetImage, second))
            throwLoaderError(m_scope.context(), "Cannot load '%1' cards image matrix!", second);
        const CStringUtf8 own = gameVariantName(m_scope.context(), m_path,
                                                m_chinese ? "own_second_set_chinese" : "own_second_set");
        // The own set is optional. Copying the second set gives later steps a usable own cell
        // width either way.
        if (!loadCardMatrix(cards, m_data.m_ownSecondSetImage, own))
            m_data.m_ownSecondSetImage = m_data.m_secondSetImage;

        auto* poker = dynamic_cast<CTableGraphicsData*>(&m_data);
        // The matrix load comes last in the condition, so it is not tried for other games or
        // replays, and the details are read just when it succeeds.
        if (poker != nullptr && isLeavedCardsGame(m_gameType) && !m_data.m_isReplay &&
            loadCardMatrix(cards, poker->m_leavedCardsImage, "chinese-leaved-cards"))
            readLeavedCards(*poker);
        const CStringUtf8 selector = m_path + "/undistributed_card_selector";
        if (isLeavedCardsGame(m_gameType) && m_loader.hasNode(selector))
            tgload::imageChild(m_loader, selector, m_data.m_undistributedCardSelector,
                               faceImageSource(cards, "undistributed_card_selector"));
        scl::CPosition position;
        // childPosition first puts its default into the variable, so the stored position is
        // changed only when the element was read.
        if (tgload::childPosition(m_loader, m_path, position))
            m_data.m_cardsPos = scl::CPoint(position.x, position.y);
    }

    void readParams()
    {
        m_scaled = m_loader.isScaled();
        m_scaling = m_loader.scalingContext();
        scl::CScaling rule;
        // A "resize" rule of the cards section takes effect for the lengths this reader scales
        // itself.
        if (m_loader.hasNode(m_path) && m_loader.loadResizeRule(m_path, rule, "resize"))
            m_scaling.setRule(rule);

        // The setting is looked up for game type 'H' alone and counts as off when absent; every
        // other game keeps the overlapping layout.
        m_noOverlap = m_gameType == 'H' && cc::CAppSettings().getBool("CardsWithoutOverlapping", false);
        const bool stud = CGameParameters::isStudFamilyGame(m_gameType);
        // These attribute names are picked once and reused below. The no-overlap name takes
        // precedence over the stud one.
        const CStringUtf8 down = m_noOverlap ? "downcardspace-no-overlap" : "downcardspace";
        const CStringUtf8 up = m_noOverlap ? "upcardspace-no-overlap"
                               : stud      ? "upcardspace-stud"
                                           : "upcardspace";

        const CStringUtf8 plain = m_path + "/params";
        const CStringUtf8 variant = m_path + formatGameVariant("%1[game=%2]", "/params", m_gameType);
        // The params element of this game wins over the plain one. With neither present,
        // requiredNode throws.
        const CXmlElem params = tgload::requiredNode(m_loader, m_loader.hasNode(variant) ? variant : plain);

        CCardsLayoutParams& p = m_data.m_cardsParams;
        // Starting from defaults keeps values of an earlier load from surviving where an attribute
        // is missing.
        p = CCardsLayoutParams();
        // A missing attribute leaves the field as it is, which the own-card fallbacks below rely
        // on.
        const auto number = [&](const char* name, int& field)
        {
            if (params.hasAttribute(name))
                field = params.attribute(name).value().toInt32();
        };
        // Stores left as 0, center as 1 and right as 2; any other text leaves the field unchanged.
        const auto alignment = [&](const char* name, int& field)
        {
            if (!params.hasAttribute(name))
                return;
            const CStringUtf8 text = params.attribute(name).value();
            if (text == CStringUtf8("left"))
                field = 0;
            else if (text == CStringUtf8("center"))
                field = 1;
            else if (text == CStringUtf8("right"))
                field = 2;
        };
        // A present attribute always decides: exactly "true" sets the field and any other text
        // clears it. A missing one changes nothing.
        const auto flag = [&](const char* name, bool& field)
        {
            if (params.hasAttribute(name))
                field = params.attribute(name).value() == CStringUtf8("true");
        };
        // Taken from the plain element even when a game variant supplies the rest. The cast keeps
        // 8 bits, so values from 0 to 255 pass unchanged.
        int alpha = 0;
        if (m_loader.getIntAttribute(plain, "combinationalpha", alpha))
            p.combinationAlpha = static_cast<uint8_t>(alpha);
        number("tablecardspace", p.tableCardSpace);
        number("tablecardspace-v", p.tableCardSpaceV);
        number(down.c_str(), p.downCardSpace);
        number("downcardspace-v", p.downCardSpaceV);
        number("downcard-angle-between", p.downCardAngleBetween);
        number("cards-ledge", p.cardsLedge);
        number("selected-cards-ledge", p.selectedCardsLedge);
        number("winning-combination-cards-ledge", p.winningCombinationCardsLedge);
        flag("draw-full-height", p.drawFullHeight);
        number(up.c_str(), p.upCardSpace);
        // Own-card values start as a copy of the general ones, so each copy must stand between the
        // two reads. An up-card space of 20 without an "own-" attribute gives 20 for both; with an
        // own value of 30 the own cards get 30.
        p.ownUpCardSpace = p.upCardSpace;
        number((CStringUtf8("own-") + up).c_str(), p.ownUpCardSpace);
        number("upcardspace-v", p.upCardSpaceV);
        p.ownUpCardSpaceV = p.upCardSpaceV;
        number("own-upcardspace-v", p.ownUpCardSpaceV);
        number("upcard-angle-between", p.upCardAngleBetween);
        p.ownUpCardAngleBetween = p.upCardAngleBetween;
        number("own-upcard-angle-between", p.ownUpCardAngleBetween);
        number("upcards-max-for-rotation", p.upCardsMaxForRotation);
        p.ownUpCardsMaxForRotation = p.upCardsMaxForRotation;
        number("own-upcards-max-for-rotation", p.ownUpCardsMaxForRotation);
        alignment("cards-angle-alignment", p.cardsAngleAlignment);
        p.ownCardsAngleAlignment = p.cardsAngleAlignment;
        alignment("own-cards-angle-alignment", p.ownCardsAngleAlignment);
        // Done after the reads, which would otherwise put the vertical spaces back.
        if (m_noOverlap)
        {
            p.downCardSpaceV = 0;
            p.upCardSpaceV = 0;
        }
        flag("markcombination", p.markCombination);
        flag("dividehidden", p.divideHidden);
        // Just one of the two flags is read for a game; the other keeps its default.
        if (stud)
            flag("stud-cards-at-shown-pos", p.studCardsAtShownPos);
        else
            flag("use-table-hidden-card", p.useTableHiddenCard);
        flag("top-on-seat", p.topOnSeat);
        flag("shown-top-on-seat", p.shownTopOnSeat);

        // Scaling waits until all reads and copies are done; scaling a general value before
        // copying it would scale the own value twice. Angles, rotation limits and alignments are
        // not lengths and stay as read.
        if (m_scaled)
        {
            for (int* field :
                 {&p.cardsLedge, &p.selectedCardsLedge, &p.winningCombinationCardsLedge, &p.tableCardSpace,
                  &p.tableCardSpaceV, &p.downCardSpace, &p.upCardSpace, &p.ownUpCardSpace})
                *field = m_scaling.scaleX(*field);
            for (int* field : {&p.downCardSpaceV, &p.upCardSpaceV, &p.ownUpCardSpaceV})
                *field = m_scaling.scaleY(*field);
        }
    }

    void readPlaces()
    {
        auto* poker = dynamic_cast<CTableGraphicsData*>(&m_data);
        if (poker != nullptr && m_chinese)
        {
            // The position is given a default even when the element is missing, so this flag is
            // what tells a configured place from the default.
            m_data.m_hasDiscardCardsPos = tgload::childPosition(
                m_loader, m_path, poker->m_discardCardsChinesePos, "discard-cards-chinese");
            tgload::childPosition(m_loader, m_path, poker->m_cardsExpandChinesePos, "cards-expand-chinese");
            // Unlike the discard place, this element is required for the Chinese family: without
            // it the load ends with the null-node error.
            const CXmlElem expand = tgload::requiredNode(m_loader, m_path + "/cards-expand-chinese");
            if (expand.hasAttribute("max-w"))
            {
                int width = expand.attribute("max-w").value().toInt32();
                if (m_scaled)
                    width = m_scaling.scaleX(width);
                // The width is compared after scaling, against the second set that readSets
                // loaded. With cells 60 wide, 59 is ignored with a warning and 60 is accepted; an
                // ignored value leaves the stored limit alone.
                if (width < m_data.m_secondSetImage.cellWidth())
                    LUM_LOG_WARN(s_tableGraphicsCardsLogger,
                                 CStringUtf8("Ignored 'max-w' ") + CStringUtf8::fromInt32(width) +
                                     " of cards-expand-chinese below one card width");
                else
                    poker->m_cardsExpandChineseMaxWidth = width;
            }
        }
        auto* rummy = dynamic_cast<CTableGraphicsDataRummy*>(&m_data);
        // The rest applies to rummy data alone.
        if (rummy == nullptr)
            return;
        const CCardContext cards = cardContext();
        // The results of these reads are ignored: a missing place becomes the default position,
        // and a missing picture is no error.
        tgload::childPosition(m_loader, m_path, rummy->m_cardsExpandPos, "cards-expand");
        tgload::childPosition(m_loader, m_path, rummy->m_wildJokerPos, "wild-joker");
        tgload::childPosition(m_loader, m_path, rummy->m_closedDeckPos, "closed-deck");
        tgload::imageWithPoint(m_loader, m_path + "/finish-slot", rummy->m_finishSlotImage);
        tgload::imageWithPoint(m_loader, m_path + "/opened-deck", rummy->m_openedDeckImage);
        tgload::imageChild(m_loader, m_path + "/new-group-slot", rummy->m_newGroupSlotImage);
        // The labels are required, so their elements are checked before the text is loaded; a
        // missing one throws.
        tgload::requiredNode(m_loader, m_path + "/finish-slot-label");
        m_loader.loadGraphicsText(m_path + "/finish-slot-label",
                                  m_scope.strings().getText("dlg.table.tablegraphics.rummy.finish-slot"),
                                  rummy->m_finishSlotLabel);
        tgload::requiredNode(m_loader, m_path + "/new-group-slot-label");
        m_loader.loadGraphicsText(m_path + "/new-group-slot-label",
                                  m_scope.strings().getText("dlg.table.tablegraphics.rummy.new-group"),
                                  rummy->m_newGroupSlotLabel);
        // The joker pictures pass a file name derived from the card context, which carries the
        // chosen face set, unlike the slot pictures above.
        tgload::imageChild(m_loader, m_path + "/jokercard", rummy->m_jokerCardImage,
                           faceImageSource(cards, "jokercard"));
        tgload::imageChild(m_loader, m_path + "/jokermask", rummy->m_jokerMaskImage,
                           faceImageSource(cards, "jokermask"));
    }

    void readFaces()
    {
        const CCardContext cards = cardContext();
        // The Chinese family loads no face pictures here, just the back. Other games prefer one
        // "set" matrix and fall back to separate card elements, which bring their own back.
        if (m_chinese)
            loadCardBack(cards, m_data);
        else if (loadCardMatrix(cards, m_data.m_cardSetImage, "set"))
            loadCardBack(cards, m_data);
        else
            readCardElements();
        // Checked once for all three branches, because correctSpaces may use the back's width.
        if (m_data.m_cardBack.isEmpty())
            throwLoaderError(m_scope.context(), "Card back image has not been configured properly.");
    }

    void correctSpaces()
    {
        CCardsLayoutParams& p = m_data.m_cardsParams;
        // Without overlap the configured space is a gap between cards, so the card width is added
        // to get the step from card to card: a gap of 4 with 60-wide cells gives 64. The pictures
        // must be loaded by now, and a second call would add the widths again.
        if (m_noOverlap)
        {
            p.upCardSpace += m_data.m_secondSetImage.cellWidth();
            p.downCardSpace += m_data.m_cardBack.width();
            p.ownUpCardSpace += m_data.m_ownSecondSetImage.cellWidth();
        }
        const CStringUtf8 plain = m_path + "/params";
        bool useWidth = false;
        // The width-based spacing is opt-in; a missing or false attribute keeps the spaces
        // computed so far.
        if (!m_loader.getBoolAttribute(plain, "use-card-space-width", useWidth) || !useWidth)
            return;
        int width = 0;
        const bool hasWidth = m_loader.getIntAttribute(plain, "upcard-space-width", width);
        if (hasWidth && m_scaled)
            width = m_scaling.scaleX(width);
        // Starts from the general width, which is already scaled, so scaling follows only when an
        // own width was read.
        int ownWidth = width;
        const bool hasOwnWidth = m_loader.getIntAttribute(plain, "own-upcard-space-width", ownWidth);
        if (hasOwnWidth && m_scaled)
            ownWidth = m_scaling.scaleX(ownWidth);
        const auto cards = static_cast<float>(m_data.dataHelper().gameParams().m_handCards);
        // Spreads the width left beside one card over the hand. A total of 300 with 60-wide cells
        // and 13 cards gives 240 / 13, cut to 18.
        const auto space = [cards](int total, int cell)
        {
            // A hand size of zero would otherwise be a division by zero.
            if (cards <= 0.0f)
                return 0;
            const int value = static_cast<int>(static_cast<float>(total - cell) / cards);
            // A total narrower than one card gives a negative step, which is raised to 0: 40 with
            // 60-wide cells and 5 cards gives -4, so 0.
            return value < 0 ? 0 : value;
        };
        // This replaces the space from the params, including any card width added above.
        if (hasWidth)
            p.upCardSpace = space(width, m_data.m_secondSetImage.cellWidth());
        // Either width is enough to recompute the own space, always with the own set's cell width.
        if (hasWidth || hasOwnWidth)
            p.ownUpCardSpace = space(ownWidth, m_data.m_ownSecondSetImage.cellWidth());
    }

private:
    bool exists(const CStringUtf8& folder) const
    {
        // The data provider turns the folder into a full path first, so relative names work here.
        return CResFSDataProvider::dirExists(m_loader.dataProvider()->makePath(folder));
    }

    // Needs setFolders to have run; before that the folder and set names are empty. The values are
    // passed by position, so the face and back sets must keep this order.
    CCardContext cardContext() const { return CCardContext{m_loader, m_path, m_folder, m_face, m_back}; }

    // "<folder>/<kind>/<set>/<src>" without a doubled "/".
    CStringUtf8 cardFile(const char* kind, const CStringUtf8& set, const CStringUtf8& src) const
    {
        // Folder "/Cards", kind "face", set "base" and source "a.png" or "/a.png" both give
        // "/Cards/face/base/a.png".
        return m_folder + "/" + kind + "/" + set + (src.startsWith("/") ? "" : "/") + src;
    }

    // Called after the leaved-cards matrix has loaded. Apart from that matrix everything here is
    // optional.
    void readLeavedCards(CTableGraphicsData& poker)
    {
        const CCardContext cards = cardContext();
        const CStringUtf8 leaved = m_path + "/chinese-leaved-cards";
        bool hide = false;
        if (m_loader.getBoolAttribute(leaved, "hideOnFourSeatsTable", hide))
            m_data.m_hideLeavedCardsOnFourSeats = hide;
        scl::CPosition position;
        // The shared variable may hold a default after a failed read, so it is copied on success
        // alone.
        if (tgload::childPosition(m_loader, leaved, position))
            poker.m_leavedCardsPos = position;
        const CStringUtf8 matrix = leaved + "/background_matrix";
        // A background matrix takes precedence over the single background picture. That picture is
        // read in a guarded step, so an error in it does not stop the load.
        if (m_loader.hasNode(matrix))
        {
            m_loader.loadImageMatrixChild(m_loader.getNode(matrix), poker.m_leavedCardsBackgroundMatrix,
                                          faceImageSource(cards, "chinese-leaved-cards/background_matrix"));
            if (tgload::childPosition(m_loader, matrix, position))
                poker.m_leavedCardsBackgroundPos = position;
        }
        else
            tgload::guarded(
                [&] { placedFace(cards, "chinese-leaved-cards/background", poker.m_leavedCardsBackground); });
        // Not guarded: once the element exists, an exception while reading it ends the whole load.
        if (m_loader.hasNode(leaved + "/suit_background"))
            placedFace(cards, "chinese-leaved-cards/suit_background", poker.m_leavedCardsSuitBackground);
    }

    // The face picture of the element's "img", placed at its "pos" when it loads.
    void placedFace(const CCardContext& cards, const CStringUtf8& name, scl::CImageWithPoint& target)
    {
        const CStringUtf8 path = m_path + "/" + name;
        // Loading into a local picture keeps the target unchanged when the element or its image is
        // missing.
        scl::CImage image;
        if (!tgload::imageChild(m_loader, path, image, faceImageSource(cards, name)))
            return;
        // Assigns just the image part, so the target keeps its old point if no "pos" follows.
        static_cast<scl::CImage&>(target) = image;
        scl::CPosition position;
        if (tgload::childPosition(m_loader, path, position))
        {
            // The picture's size replaces the one from the element before the corner is taken, as
            // in tgload::imageWithPointFromNode.
            position.width = image.width();
            position.height = image.height();
            static_cast<scl::CPoint&>(target) = position.topLeft();
        }
    }

    // Reads one picture per "card" element. Load results are not checked one by one; the loop at
    // the end finds any face that is still empty.
    void readCardElements()
    {
        lum::base::xml::CXmlElemList list;
        if (m_loader.hasNode(m_path))
            m_loader.getNode(m_path).children("card", list);
        // Sources are resolved against the section element, which is null when the section is
        // missing; the list is then empty too.
        const CXmlElem section = m_loader.hasNode(m_path) ? m_loader.getNode(m_path) : CXmlElem();
        for (const CXmlElem& card : list)
        {
            // An element lacking either attribute is skipped without an error.
            if (!card.hasAttribute("type") || !card.hasAttribute("src"))
                continue;
            const CStringUtf8 type = card.attribute("type").value();
            const CStringUtf8 src = resolveRelativeSource(section, card.attribute("src").value());
            const std::string code = type.toStdString();
            // A type starting with 'S' is the card back, whatever follows the letter. It is
            // handled before the suit lookup, which would reject it.
            if (!code.empty() && code[0] == 'S')
            {
                // An empty source stays empty instead of turning into the bare path of the set's
                // folder.
                m_loader.loadImageFromNode(card, m_data.m_cardBack,
                                           src.empty() ? src : cardFile("back", m_back, src));
                continue;
            }
            // The letter's place in this string is the suit index into m_cardFaces: C is 0, D is
            // 1, P is 2 and T is 3. Reordering the letters would move the faces to other suits.
            const std::string suits = "CDPT";
            const size_t suit = code.empty() ? std::string::npos : suits.find(code[0]);
            int value = -1;
            if (suit != std::string::npos && code.size() >= 2)
            {
                // Up to two characters after the suit are the rank, stored less 2: "C2" and "C02"
                // give 0, "D14" gives 12.
                const std::string digits = code.substr(1, 2);
                bool numeric = true;
                // Checking the digits first keeps std::stoi from throwing its own error on text
                // such as "CA", so the loader error below names the card.
                for (char c : digits)
                    numeric = numeric && c >= '0' && c <= '9';
                if (numeric)
                    value = std::stoi(digits) - 2;
            }
            // The value is still -1 for a missing or non-numeric rank, so this one test covers
            // every bad type. "C1" gives -1 and "C15" gives 13; both are refused before they can
            // index the array.
            if (suit == std::string::npos || value < 0 || value > 12)
                throwLoaderError(m_scope.context(), "Invalid card '%1'.", type);
            m_loader.loadImageFromNode(card, m_data.m_cardFaces[suit][static_cast<size_t>(value)],
                                       src.empty() ? src : cardFile("face", m_face, src));
        }
        // A partial deck is refused at its first empty face. The message shows the zero-based
        // indexes, so suit 1, value 12 means the card of type "D14".
        for (size_t suit = 0; suit < m_data.m_cardFaces.size(); ++suit)
            for (size_t value = 0; value < m_data.m_cardFaces[suit].size(); ++value)
                if (m_data.m_cardFaces[suit][value].isEmpty())
                    throwLoaderError(
                        m_scope.context(),
                        "Card images have not been configured properly:\ncard image for suit %1, "
                        "value %2 was not loaded.",
                        CStringUtf8::fromInt32(static_cast<int32_t>(suit)),
                        CStringUtf8::fromInt32(static_cast<int32_t>(value)));
    }

    // Must stay declared before m_loader, which refers into it, because members are initialized in
    // declaration order.
    tgload::CLoadScope m_scope;
    const CResLoader& m_loader;
    CTableGraphicsDataBase& m_data;
    CStringUtf8 m_path;
    int32_t m_gameType;
    bool m_chinese;
    // This folder and the two set names below are filled by setFolders and are empty until then.
    CStringUtf8 m_folder;
    CStringUtf8 m_face;
    CStringUtf8 m_back;
    // Set by readParams and read again by correctSpaces, which must agree on the mode.
    bool m_noOverlap = false;
    bool m_scaled = false;
    // A placeholder with empty sizes until readParams takes over the loader's scaling; it is used
    // only when m_scaled is true.
    scl::CScalingContext m_scaling{scl::CSize(), scl::CSize()};
};

} // namespace

void loadTableGraphicsCards(CSkinsManagerBase& tableSkins, const CSkinsManagerBase& cardsSkins,
                            const CSkinsManagerBase& cardBackSkins, CTableGraphicsDataBase& data,
                            const CStringUtf8& cardsPath)
{
    // The reader holds references to the loader and the data, so it lives for this one load. The
    // calls below must keep their order, since each uses what earlier ones stored.
    CCardsReader reader(tableSkins, data, cardsPath);
    reader.setFolders(cardsSkins, cardBackSkins);
    reader.readSets();
    reader.readParams();
    reader.readPlaces();
    reader.readFaces();
    reader.correctSpaces();
}

} // namespace Poker::gui
