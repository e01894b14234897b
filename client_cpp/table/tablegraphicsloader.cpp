// The table-graphics loader: the table-level elements of the description, then the sections.
#include "table/tablegraphicsloader.h"

#include "gui/base/cresfsdataprovider.h"
#include "table/ctablegraphicsdata.h"
#include "table/playertemplatereaders.h"
#include "table/private/tablegraphicsloading.h"

#include "config/valueconverters.h"
#include "lum/logging/clogger.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace Poker::gui
{

// Runs a whole table-graphics load: a reader object goes through the table-level elements, then
// the free section loaders handle cards, chips, seats and players. They write into the same
// drawing data, and later steps depend on earlier ones: the player section checks its balloon
// places against the balloon pictures read here and puts its texts on the seats of the tables
// section. Many elements are read inside a guard or have a substitute, so a fault in one of them
// lets the load go on, while errors elsewhere end it. The three switches let a group of elements
// be skipped, here and in the player section.
bool g_infoBalloonsEnabled = true;
bool g_chatPopupsEnabled = true;
bool g_sittingOutTextsEnabled = true;

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

lum::base::logging::CLogger s_tableGraphicsLoaderLogger("Client.TableGraphics");

// The last component of a skin folder, a trailing "/" removed first.
CStringUtf8 skinNameOf(const CSkinsManagerBase& skins)
{
    // Both kinds of slash count as separators and all trailing ones go, so "skins/dark//" gives
    // "dark". A path without a separator is returned whole, and one made of separators alone gives
    // an empty name.
    std::string folder = skins.skinPath().toStdString();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const size_t slash = folder.find_last_of("/\\");
    return CStringUtf8(slash == std::string::npos ? folder : folder.substr(slash + 1));
}

bool folderExists(const CResLoader& loader, const CStringUtf8& folder)
{
    return CResFSDataProvider::dirExists(loader.dataProvider()->makePath(folder));
}

// The picture of "<element>/img" from the themes folder of a skin: the src (with the relative
// folders of the enclosing elements unless absolute) under folder + name.
void loadThemedPicture(const CResLoader& loader, const CStringUtf8& path, const CStringUtf8& folder,
                       const CStringUtf8& name, scl::CImage& target)
{
    if (!loader.hasNode(path))
        return;
    const CXmlElem element = loader.getNode(path);
    const CXmlElem img = element.findChild("img");
    if (img.isNull())
        return;
    CStringUtf8 src = img.hasAttribute("src") ? img.attribute("src").value() : CStringUtf8();
    // Resolution against the enclosing elements comes first, because the theme folder has to stand
    // in front of the complete relative path.
    if (!src.empty())
        src = resolveRelativeSource(element, src);
    // The slash is added where the resolved src lacks one: folder table_backgrounds/ and name dark
    // turn both bg.png and /bg.png into table_backgrounds/dark/bg.png. An empty src gets no
    // folder, since the result would name a folder and not a picture.
    if (!src.empty())
        src = folder + name + (src.startsWith("/") ? "" : "/") + src;
    loader.loadImageFromNode(img, target, src);
}

// Keeps references to the skins manager and the drawing data, which must outlive it; the paths are
// its own copies. Each public read method covers one group of elements and writes straight into
// the drawing data, so a group that throws halfway leaves what it had already written.
class CDocumentReader
{
public:
    CDocumentReader(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data, const CStringUtf8& tablePath)
        : m_tableSkins(tableSkins), m_scope(tableSkins, data), m_loader(m_scope.loader()), m_data(data),
          m_tablePath(tablePath), m_path(tablePath + "/tablegraphics"),
          m_chinese(tgload::isChineseFamily(data))
    {
    }

    const CStringUtf8& path() const { return m_path; }

    void readPictures(const CSkinsManagerBase& backgroundSkins, const CSkinsManagerBase& feltSkins,
                      const CStringUtf8& backgroundName, scl::CScaling& resizeRule)
    {
        const CStringUtf8 background = m_tablePath + "/img[name=" + backgroundName + "]";
        if (m_loader.hasNode(background))
            m_loader.loadImageFromNode(m_loader.getNode(background), m_data, CStringUtf8());

        // Cleared first so that a table element without resize hands back the empty rule and not
        // what the caller passed in.
        resizeRule = scl::CScaling();
        const CXmlElem resize =
            m_loader.hasNode(m_tablePath) ? m_loader.getNode(m_tablePath).findChild("resize") : CXmlElem();
        if (!resize.isNull())
            CResLoader::loadResizeRuleFromNode(resize, resizeRule, "resize");

        CGameDataHelperBase& helper = m_data.dataHelper();
        // Until m_spinAndGoDrawShown is set, the game helper supplies this background; afterwards,
        // and for the other background names, the picture comes from the selected background skin.
        if (backgroundName == CStringUtf8("background_spin_and_go") && !helper.m_spinAndGoDrawShown)
            helper.loadSpinAndGoBackground(m_tablePath, m_data, m_loader);
        else
        {
            CStringUtf8 folder("table_backgrounds/");
            // The folder has to be settled before the name, because the skin is looked up inside
            // it. A skin missing there becomes base, which is used without a check of its own.
            if (!folderExists(m_loader, folder))
                folder = "../../../table_backgrounds/";
            CStringUtf8 name = skinNameOf(backgroundSkins);
            if (name != CStringUtf8("base") && !folderExists(m_loader, folder + name))
                name = "base";
            loadThemedPicture(m_loader, m_path + "/table_bg", folder, name, m_data.m_tableBackground);
        }

        CStringUtf8 felt = skinNameOf(feltSkins);
        if (felt != CStringUtf8("base") && !folderExists(m_loader, "/Felt/" + felt))
            felt = "base";
        loadThemedPicture(m_loader, m_path + "/felt", "/Felt/", felt, m_data.m_feltImage);

        tgload::imageWithPoint(m_loader, m_path + "/table", m_data.m_tableImage);
        // The logo made for this background goes first, for example
        // table-logo-background_final_tournament, and the plain table-logo is read when that one
        // left the image empty. The emptiness test expects a drawing data with no logo from an
        // earlier load.
        tgload::guarded(
            [&] {
                tgload::imageWithPoint(m_loader, m_path + "/table-logo-" + backgroundName,
                                       m_data.m_tableLogo);
            });
        if (m_data.m_tableLogo.isEmpty())
            tgload::guarded(
                [&] { tgload::imageWithPoint(m_loader, m_path + "/table-logo", m_data.m_tableLogo); });

        scl::CPosition widow;
        if (tgload::childPosition(m_loader, m_path + (m_chinese ? "/widow-chinese" : "/widow"), widow))
            m_data.m_widowPos = widow.topLeft();
        tgload::imageElement(m_loader, m_path + "/dealerbutton", m_data.m_dealerButtonImage);
        // A background may give the plate a place of its own, as it may the logo.
        tgload::guarded(
            [&]
            {
                tgload::imageWithPoint(m_loader, m_path + "/congratulation-" + backgroundName,
                                       m_data.m_congratulationImage);
            });
        // Without a guard here, unlike the plain logo above: an error in this element goes up to
        // the caller.
        if (m_data.m_congratulationImage.isEmpty())
            tgload::imageWithPoint(m_loader, m_path + "/congratulation", m_data.m_congratulationImage);
    }

    void readBalloons()
    {
        if (!g_infoBalloonsEnabled)
            return;
        m_data.m_infoBalloons.clear();
        const CStringUtf8 list = m_path + "/infoballoons";
        if (m_loader.hasNode(list))
        {
            lum::base::xml::CXmlElemList balloons;
            m_loader.getNode(list).children("balloon", balloons);
            for (const CXmlElem& balloon : balloons)
            {
                // Balloons are keyed by player action. One without a type gets key 0, the key the
                // single infoballoon below uses too, and a repeated type replaces the earlier
                // picture.
                int action = 0;
                if (balloon.hasAttribute("type"))
                    action = playerActionConverter().findByKey(balloon.attribute("type").value()).value;
                scl::CImage picture;
                if (m_loader.loadImageFromNode(balloon, picture, CStringUtf8()))
                    m_data.m_infoBalloons[action] = picture;
            }
            return;
        }
        scl::CImage single;
        tgload::imageElement(m_loader, m_path + "/infoballoon", single);
        // Stored even when no picture was loaded; the player section skips empty pictures when it
        // asks for balloon places.
        m_data.m_infoBalloons[0] = single;
    }

    void readTexts()
    {
        tgload::imageWithPoint(m_loader, m_path + "/log", m_data.m_logImage);
        const std::pair<const char*, scl::CGraphicsText*> texts[] = {
            {"table-info", &m_data.m_tableInfoText},
            {"table-info-tournament", &m_data.m_tableInfoTournamentText},
            {"table-name", &m_data.m_tableNameText},
            {"table-game-type", &m_data.m_tableGameTypeText},
            {"table-game-type-tournament", &m_data.m_tableGameTypeTournamentText},
            {"table-restriction", &m_data.m_tableRestrictionText},
            {"table-stakes", &m_data.m_tableStakesText}};
        for (const auto& text : texts)
            hiddenText(text.first, *text.second);

        tgload::guarded(
            [&] { readText("pot-label", "dlg.table.tablegraphics.pot-label", m_data.m_potLabelText); });
        tgload::guarded([&] { readText("pot-value", nullptr, m_data.m_potValueText); });
        // Element names differ for the Chinese family. The second argument is the id of the label
        // in the skin texts; null leaves the label empty.
        textWithFallback(m_chinese ? "rake-label-chinese" : "rake-label",
                         "dlg.table.tablegraphics.rake-label", m_data.m_rakeLabelText);
        textWithFallback(m_chinese ? "rake-value-chinese" : "rake-value", nullptr, m_data.m_rakeValueText);
        tgload::guarded(
            [&]
            {
                tgload::imageWithPoint(m_loader,
                                       m_path + (m_chinese ? "/pot-background-chinese" : "/pot-background"),
                                       m_data.m_potBackground);
            });
        tgload::guarded(
            [&]
            {
                tgload::imageWithPoint(m_loader, m_path + (m_chinese ? "/rake-info-chinese" : "/rake-info"),
                                       m_data.m_rakeInfoImage);
            });
        tgload::guarded(
            [&] {
                tgload::imageWithPoint(m_loader, m_path + "/share-prize-background",
                                       m_data.m_sharePrizeBackground);
            });
        tgload::guarded([&]
                        { tgload::imageWithPoint(m_loader, m_path + "/widow-image", m_data.m_widowImage); });
    }

    void readPopups()
    {
        if (g_chatPopupsEnabled)
        {
            m_data.m_dealerChatPopupImages.clear();
            m_data.m_dealerChatPopupTextPositions.clear();
            const CStringUtf8 popup = m_path + "/dealer-chat-msg-popup";
            if (m_loader.hasNode(popup))
            {
                const CXmlElem element = m_loader.getNode(popup);
                if (!element.findChild("font").isNull())
                    m_loader.loadFontFromNode(element, m_data.m_dealerChatPopupFont, "font");
                // Numbering starts at 1 and ends at the first missing number, 99 at most: popup-1,
                // popup-2 and popup-4 give two pictures. An element that exists but gives no image
                // is passed over and the count goes on.
                for (int n = 1; n < 100; ++n)
                {
                    const CStringUtf8 path = popup + "/popup-" + CStringUtf8::fromInt32(n);
                    if (!m_loader.hasNode(path))
                        break;
                    scl::CImageWithPoint image;
                    if (tgload::imageWithPoint(m_loader, path, image))
                        m_data.m_dealerChatPopupImages.push_back(image);
                }
                for (int n = 1; n < 100; ++n)
                {
                    const CStringUtf8 path = popup + "/text-" + CStringUtf8::fromInt32(n);
                    scl::CPosition position;
                    // A text without a usable pos ends the list, so unlike the pictures a faulty
                    // entry cuts off those after it.
                    if (!tgload::ownPosition(m_loader, path, position, "pos"))
                        break;
                    m_data.m_dealerChatPopupTextPositions.push_back(position);
                }
            }
        }
        tgload::guarded(
            [&] { tgload::imageWithPoint(m_loader, m_path + "/jackpot-logo", m_data.m_jackpotLogo); });
        tgload::guarded(
            [&]
            {
                m_data.m_coloredFrameImages.clear();
                const CStringUtf8 frames = m_path + "/colored-frame";
                if (!m_loader.hasNode(frames))
                    return;
                // Child elements count whatever their names, and their document order becomes the
                // order of the frames.
                const TiXmlElement* parent = m_loader.getNode(frames).element();
                for (const TiXmlElement* child = parent->FirstChildElement(); child != nullptr;
                     child = child->NextSiblingElement())
                {
                    scl::CImageWithPoint image;
                    if (tgload::imageWithPointFromNode(m_loader, CXmlElem(child), image))
                        m_data.m_coloredFrameImages.push_back(image);
                }
            });
        m_data.dataHelper().loadTableInfo(m_tablePath, m_data, m_tableSkins);
        tgload::guarded(
            [&] {
                m_loader.loadGraphicsText(m_tablePath + "/table-message", CStringUtf8(),
                                          m_data.m_tableMessageText);
            });

        // Both are set back first, so a skin without winner-popup ends with no picture and the
        // default font.
        m_data.m_winnerPopupImage = scl::CImageWithPoint();
        m_data.m_winnerPopupFont = CResLoader::defaultFont();
        const CStringUtf8 winner = m_path + "/winner-popup";
        if (m_loader.hasNode(winner))
        {
            tgload::imageWithPoint(m_loader, winner, m_data.m_winnerPopupImage);
            const CXmlElem element = m_loader.getNode(winner);
            if (!element.findChild("font").isNull())
                m_loader.loadFontFromNode(element, m_data.m_winnerPopupFont, "font");
        }
    }

    void readTimeBar()
    {
        const CStringUtf8 props = m_path + "/common_loadbar-props";
        // Kind 0 is the plain bar, which also applies without a props element; 1 is the round one.
        // A type other than round or bar raises its error before the guarded part, so it ends the
        // load.
        int kind = 0;
        if (m_loader.hasNode(props))
        {
            const CStringUtf8 type = m_loader.getAttributeValue(props, "type");
            if (type == CStringUtf8("round"))
                kind = 1;
            else if (type != CStringUtf8("bar"))
                throwLoaderError(m_scope.context(), "Unknown time bar type: '%1'", type);
        }
        tgload::guarded([&] { readTimeBarBlock(props, kind); });
        // readTimeBarBlock stores the bar as soon as it is built, so an empty pointer means the
        // construction failed. A fault further on in the block leaves that bar in place with what
        // was set up to then.
        if (!m_data.m_timeBar)
        {
            LUM_LOG_WARN(s_tableGraphicsLoaderLogger, CStringUtf8("Round time bar of ") + props +
                                                          " without a valid range or angles: a plain bar");
            m_data.m_timeBar = std::make_shared<CTimeBar>();
        }
    }

    void readPokerElements()
    {
        auto* poker = dynamic_cast<CTableGraphicsData*>(&m_data);
        if (poker == nullptr)
            return;
        tgload::guarded(
            [&]
            {
                scl::CPosition margin;
                tgload::childPosition(m_loader, m_path + "/chinese_results_margin", margin);
                poker->m_chineseResultsMargin = margin.size();
            });
        tgload::imageChild(m_loader, m_path + "/grid", poker->m_gridImage);
        // Preset with the active grid, which stays where the next read stores nothing.
        poker->m_gridInactiveImage = poker->m_gridImage;
        tgload::imageChild(m_loader, m_path + "/grid-inactive", poker->m_gridInactiveImage);
        tgload::imageChild(m_loader, m_path + "/opponent_grid", poker->m_opponentGridImage);
        const auto orCopy = [&](const char* name, scl::CImage& target, const scl::CImage& copy)
        {
            // The copy depends on the element being absent, not on the load failing, so an element
            // that exists but gives no picture does not get the copy. The sources must already be
            // read: the inactive 27 grid may end up as a copy of a copy of the grid.
            if (m_loader.hasNode(m_path + "/" + name))
                tgload::imageChild(m_loader, m_path + "/" + name, target);
            else
                target = copy;
        };
        orCopy("grid_27", poker->m_grid27Image, poker->m_gridImage);
        orCopy("opponent_grid_27", poker->m_opponentGrid27Image, poker->m_opponentGridImage);
        orCopy("grid_inactive_27", poker->m_gridInactive27Image, poker->m_gridInactiveImage);
        tgload::imageChild(m_loader, m_path + "/combination", poker->m_combinationImage);
        orCopy("owncombination", poker->m_ownCombinationImage, poker->m_combinationImage);
        const char* const results[] = {"/chinese-results-1-opponent", "/chinese-results-2-opponents",
                                       "/chinese-results-3-opponents"};
        for (size_t i = 0; i < 3; ++i)
            tgload::imageChild(m_loader, m_path + results[i], poker->m_chineseResultsImages[i]);
        hiddenText("table-insurance", poker->m_tableInsuranceText);
        textWithFallback("insurance-label", "dlg.table.tablegraphics.insurance-label",
                         poker->m_insuranceLabelText);
        textWithFallback("insurance-value", nullptr, poker->m_insuranceValueText);
        tgload::guarded(
            [&] {
                tgload::imageWithPoint(m_loader, m_path + "/insurance-background",
                                       poker->m_insuranceBackground);
            });
    }

private:
    void readText(const char* name, const char* textId, scl::CGraphicsText& text)
    {
        const CStringUtf8 label = textId != nullptr ? m_scope.strings().getText(textId) : CStringUtf8();
        m_loader.loadGraphicsText(m_path + "/" + name, label, text);
    }

    // Hidden first; stays hidden when the element is missing or broken.
    void hiddenText(const char* name, scl::CGraphicsText& text)
    {
        scl::CPosition hidden(-1, -1, -1, -1);
        hidden.fixedWidth = true;
        hidden.fixedHeight = true;
        text.setPosition(hidden);
        tgload::guarded([&] { readText(name, nullptr, text); });
    }

    // A failed read puts the text just outside the table's top-left corner.
    void textWithFallback(const char* name, const char* textId, scl::CGraphicsText& text)
    {
        // Failure is caught here and not in a guard, because the text must get a place afterwards;
        // the error itself is not reported.
        try
        {
            readText(name, textId, text);
        }
        catch (const std::exception&)
        {
            text.setPosition(scl::CPosition(-1, -1, 10, 10, 2, 2));
        }
    }

    void readTimeBarBlock(const CStringUtf8& props, int kind)
    {
        std::shared_ptr<CTimeBar> bar;
        if (kind == 1)
        {
            const CXmlElem element = m_loader.getNode(props);
            // The three numbers are converted and the round bar built before the drawing data is
            // touched, so a fault here leaves m_timeBar unset and readTimeBar puts in a plain one.
            const double range = element.attribute("range").value().toDouble();
            const double angleStart = element.attribute("angleStart").value().toDouble();
            const double angleProgress = element.attribute("angleProgress").value().toDouble();
            auto round = std::make_shared<CRoundedTimeBar>(range, angleStart, angleProgress);
            round->m_lowTimeDivisor = 6;
            bar = round;
        }
        else
            bar = std::make_shared<CTimeBar>();
        // bar and m_timeBar share one object, so the settings made below through bar reach the
        // drawing data.
        m_data.m_timeBar = bar;

        const CStringUtf8 background = m_path + "/common_loadbar_bg";
        tgload::imageChild(m_loader, background, m_data.m_loadBarBgImage);
        scl::CPosition position;
        // The picture goes into the drawing data either way, but the bar gets it just together
        // with a position; without a pos it stays without a background.
        if (tgload::childPosition(m_loader, background, position))
        {
            bar->m_backgroundPos = position;
            bar->m_background = m_data.m_loadBarBgImage;
        }
        const CStringUtf8 pictures = m_path + "/common_loadbar";
        if (m_loader.hasNode(pictures))
        {
            loadTimeBarMatrix(m_scope.context(), kind, m_data.m_loadBarImages, pictures, "img");
            if (tgload::childPosition(m_loader, pictures, position))
            {
                bar->m_barPos = position;
                bar->m_barImages = m_data.m_loadBarImages;
            }
        }
        const CStringUtf8 time = m_path + "/common_loadbar_time";
        // Both a position and a font are needed to show the time. The && keeps getNode from being
        // called when the element gave no position.
        if (tgload::childPosition(m_loader, time, position) &&
            m_loader.loadFontFromNode(m_loader.getNode(time), m_data.m_loadBarTimeFont, "font"))
        {
            // The position is anchored before it is copied to the bar, as the copy would not
            // follow a later change.
            CResLoader::alignPosition(position);
            bar->m_showTime = true;
            bar->m_timePos = position;
            bar->m_timeFont = m_data.m_loadBarTimeFont;
        }
    }

    CSkinsManagerBase& m_tableSkins;
    // Has to stay declared before m_loader, which is bound to this scope's loader: members are
    // initialised in declaration order.
    tgload::CLoadScope m_scope;
    const CResLoader& m_loader;
    CTableGraphicsDataBase& m_data;
    CStringUtf8 m_tablePath;
    CStringUtf8 m_path;
    bool m_chinese;
};

} // namespace

// The order is part of the contract: readBalloons must run before the players section, which
// reports pictures without a place, and the tables section before the players, which add their
// offsets to the seats' info places. An exception that leaves a step goes to the caller, with data
// partly filled.
void loadTableGraphics(CSkinsManagerBase& tableSkins, const CSkinsManagerBase& backgroundSkins,
                       const CSkinsManagerBase& feltSkins, const CSkinsManagerBase& cardsSkins,
                       const CSkinsManagerBase& cardBackSkins, CTableGraphicsDataBase& data,
                       const CStringUtf8& tablePath, int seats, const CStringUtf8& backgroundName,
                       scl::CScaling& resizeRule)
{
    CDocumentReader reader(tableSkins, data, tablePath);
    reader.readPictures(backgroundSkins, feltSkins, backgroundName, resizeRule);
    reader.readBalloons();
    reader.readTexts();
    reader.readPopups();
    reader.readTimeBar();
    reader.readPokerElements();

    const CDescriptionContext context(tableSkins.m_resLoader, data);
    // Refers to the reader's own string, so the reader has to live until the last section is done.
    const CStringUtf8& path = reader.path();
    loadTableGraphicsCards(tableSkins, cardsSkins, cardBackSkins, data,
                           path + "/" + gameVariantName(context, path, "cards"));
    loadTableGraphicsChips(tableSkins, data, path + "/" + gameVariantName(context, path, "chips"));
    loadTableGraphicsTables(tableSkins, data, seats, path);
    loadTableGraphicsPlayers(tableSkins, data, path);
}

} // namespace Poker::gui
