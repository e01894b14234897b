// The window of the table window base: its id, skin and controls, caption and table texts, hand
// labels, pause texts, info tip, orientation, table notifications and closing.
#include "table/ctabledialogbase.h"

#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"
#include "table/tablegraphicsloader.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/base/cressoundscheme.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <map>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

extern lum::base::logging::CLogger s_tableBaseLogger;

namespace
{

// Returned by reference so that setSoundPlayerFactory can assign to the same object the
// constructor reads. Being a function-local static, it is built on the first call, whatever the
// order in which other globals are set up.
cc::SoundPlayerFactory& soundPlayerFactory()
{
    static cc::SoundPlayerFactory factory;
    return factory;
}

// Empty until setScreenOrientationSource fills it; screenOrientation tests for that before it
// calls the function.
std::function<int()>& orientationSource()
{
    static std::function<int()> source;
    return source;
}

// May be null while no skin is loaded for the table. The callers here decide what that means: no
// sound scheme, the common string bundle, or an ELogicError.
CTableSkinsManager* tableSkins(uint32_t tableId)
{
    return CClientTableSkinsManager::instance().getManager(tableId);
}

// The sound schemes of the skins' loaders, made once per loader.
const cc::ISoundScheme* schemeOf(const CResLoader* loader)
{
    // Keyed by the loader's address. Entries are not erased here, so a scheme pointer handed to a
    // window outlives that window.
    static std::map<const CResLoader*, std::unique_ptr<CResSoundScheme>> schemes;
    if (loader == nullptr)
        return nullptr;
    // The lookup inserts an empty pointer for a loader seen for the first time, and the test below
    // fills it. Later calls get the same scheme back.
    auto& scheme = schemes[loader];
    if (!scheme)
        scheme = std::make_unique<CResSoundScheme>(*loader);
    return scheme.get();
}

// Takes the table id as a parameter because the constructor needs the scheme for a base class, at
// a time when m_tableInfo is not yet initialised.
const cc::ISoundScheme* tableScheme(uint32_t tableId)
{
    CTableSkinsManager* skins = tableSkins(tableId);
    return schemeOf(skins != nullptr ? &skins->m_resLoader : nullptr);
}

const cc::ISoundScheme* clientScheme()
{
    return schemeOf(&CClientSkinsManager::instance().m_resLoader);
}

// The line break is wanted for the texts drawn on the table; updateWindowCaption turns it into a
// space before the text becomes a window title.
CStringUtf8 joinLines(const CStringUtf8& first, const CStringUtf8& second)
{
    return formatPlaceholders(CStringUtf8("%1\n%2"), first, second);
}

// Replaces byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character are
// 0x80 or above. Each break character gives one space, so "\r\n" becomes two.
CStringUtf8 withSpaces(const CStringUtf8& text)
{
    std::string s = text.toStdString();
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return CStringUtf8(s);
}

CStringUtf8 money(int64_t amount, const CTableInfoPermanent& table)
{
    // True for a cash table whose currency shows decimals. For a tournament the first test fails
    // and the currency is not looked up at all.
    const bool zeroFraction = table.m_tour == 0 && lookupCurrencyInfo(table.m_moneyType).m_precShow > 0;
    return utils::formatFunds(amount, CGameDataHelperBase::amountMoneyType(table), true, true, zeroFraction);
}

// Shared ending of the catch blocks for set-up, skin reload and orientation change. It logs before
// it shows the message, so the log has the error even while the message is open. The callers then
// close the window themselves.
void reportError(CTableDialogBase& dialog, const std::exception& e)
{
    LUM_LOG_ERROR(s_tableBaseLogger, CStringUtf8("Table window: ") + e.what());
    dialog.scl::IForm::showError(dialog.errorText(e), "Kav Poker");
}

} // namespace

// Makes the control objects but no data helper: m_dataHelper stays empty until setupGameData,
// which is why so many methods test it. The sound provider is a base class and is built before the
// members, so its schemes come from the table argument, not from m_tableInfo.
CTableDialogBase::CTableDialogBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table)
    : CWidgetPokerDialog(dataModel, pump, ownerHolder, true), cc::CTableSoundProvider(
                                                                  tableScheme(table.m_tableId),
                                                                  clientScheme(), soundPlayerFactory()),
      m_leaveButton(scl::IButton::createInstance(0, this)),
      m_highCombination(scl::IStatic::createInstance(0, nullptr)),
      m_lowCombination(scl::IStatic::createInstance(0, nullptr)),
      m_currentHand(scl::IStatic::createInstance(0, nullptr)),
      m_currentHandValue(scl::IStatic::createInstance(0, nullptr)),
      m_previousHand(scl::IHyperLink::createInstance(0, this)),
      m_previousHandValue(scl::IHyperLink::createInstance(0, this)),
      m_tableIdLabel(scl::IStatic::createInstance(0, nullptr)),
      m_pauseInfo(scl::IStatic::createInstance(0, nullptr)), m_tableInfo(table)
{
}

CTableDialogBase::~CTableDialogBase()
{
    // Must come before the resets below, as the id needs the helper's replay flag and entry index.
    // A window that was not set up with a helper announces nothing.
    if (m_notificationPump != nullptr && m_dataHelper)
        m_notificationPump->tableWindowClosed(
            makeTableDialogId(m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold), m_tableInfo.m_tableId,
                              m_dataHelper->isReplay(), m_dataHelper->playerEntryIdx()));
    // Inside a destructor this runs the version of this class, not an override further down. It
    // already drops the scene and the drawing data; the resets after it keep the order scene,
    // data, helper explicit.
    destroyWindow();
    m_graphicsScene.reset();
    m_graphicsData.reset();
    m_dataHelper.reset();
    m_retiredDataHelpers.clear();
}

// Builds the id under which a table window is known. Table 77 with entry 2 gives "77_e_2", its
// replay "77_p_e_2", and without an entry "77_e" or "77_p_e". A live window and a replay of the
// same table therefore do not collide.
CStringUtf8 CTableDialogBase::makeTableDialogId(bool withEntry, uint32_t tableId, bool isReplay, int entryIdx)
{
    CStringUtf8 base = CStringUtf8::fromUInt32(tableId);
    if (isReplay)
        base += "_p";
    return withEntry ? formatPlaceholders(CStringUtf8("%1_e_%2"), base, CStringUtf8::fromInt32(entryIdx))
                     : formatPlaceholders(CStringUtf8("%1_e"), base);
}

void CTableDialogBase::setSoundPlayerFactory(cc::SoundPlayerFactory factory)
{
    soundPlayerFactory() = std::move(factory);
}

void CTableDialogBase::setScreenOrientationSource(std::function<int()> source)
{
    orientationSource() = std::move(source);
}

// The source is asked on each call, so two calls in a row can differ when the screen turns in
// between. Without a source the client's own orientation is used.
int CTableDialogBase::screenOrientation()
{
    return orientationSource() ? orientationSource()() : cc::getScreenOrientation();
}

// --- set-up and skin ---------------------------------------------------------------------------

std::unique_ptr<CGameDataHelperBase> CTableDialogBase::createDataHelper(const CTableInfoPermanent& tableInfo,
                                                                        int playerEntryIdx, bool isReplay)
{
    return std::make_unique<CGameDataHelperBase>(tableInfo, playerEntryIdx, isReplay);
}

// Gives the window its helper, table record and first orientation. It has to run before the skin
// is loaded, since skinPath and backgroundName fall back to plain defaults while there is no
// helper.
void CTableDialogBase::setupGameData(const CTableInfoPermanent& tableInfo, int playerEntryIdx, bool isReplay)
{
    m_dataHelper = createDataHelper(tableInfo, playerEntryIdx, isReplay);
    ++m_dataHelperSerial;
    // Set before the orientation is worked out: resLoader() finds the skin by
    // m_tableInfo.m_tableId.
    m_tableInfo = tableInfo;
    if (isReplay && m_ownerHolder != nullptr)
    {
        // Built with the replay flag off on purpose, so that the id is that of the live window for
        // the same table and entry.
        const CStringUtf8 id = makeTableDialogId(tableInfo.hasFlag(CTableInfoPermanent::flagFastFold),
                                                 tableInfo.m_tableId, false, playerEntryIdx);
        // The cast also gives null when no such window is open or the dialog is of another class;
        // the replay then chooses its orientation like a live table. Otherwise it takes over the
        // live window's layout.
        if (auto* live = dynamic_cast<CTableDialogBase*>(m_ownerHolder->findPokerDialog(id, false)))
        {
            m_layoutOrientation = live->layoutOrientation();
            return;
        }
    }
    bool vertical = false;
    // The returned path is not used here; the call is made for the flag, which tells whether the
    // skin has a portrait layout. Portrait needs both that flag and a portrait screen; in the
    // other cases the table is laid out in landscape.
    m_dataHelper->tableGraphicsPath(resLoader(), kPortrait, &vertical);
    m_layoutOrientation = vertical && screenOrientation() == kPortrait ? kPortrait : kLandscape;
}

int CTableDialogBase::playerEntryIdx() const
{
    return m_dataHelper ? m_dataHelper->playerEntryIdx() : 0;
}

// Throws instead of returning a fallback, so a caller outside a try block must know that the
// table's skin is loaded. stringBundle, by contrast, falls back to the common bundle and can be
// used without a skin.
CResLoader& CTableDialogBase::resLoader() const
{
    CTableSkinsManager* skins = tableSkins(m_tableInfo.m_tableId);
    if (skins == nullptr)
        throw lum::base::ELogicError("No table skin is loaded");
    return skins->m_resLoader;
}

Poker::CLocalizedStringBundle& CTableDialogBase::stringBundle() const
{
    CTableSkinsManager* skins = tableSkins(m_tableInfo.m_tableId);
    return skins != nullptr ? skins->m_strings : CLocalizedStringBundle::instance();
}

CResLoader& CTableDialogBase::bannerResLoader() const
{
    return resLoader();
}

CStringUtf8 CTableDialogBase::skinPath() const
{
    // The path depends on m_layoutOrientation, so a change of orientation takes effect once the
    // skin is applied again.
    return m_dataHelper ? m_dataHelper->tableGraphicsPath(resLoader(), m_layoutOrientation)
                        : CStringUtf8("/table");
}

bool CTableDialogBase::isSpinAndGoTable() const
{
    return m_dataHelper && m_dataHelper->tournamentInfo().m_prizeDistribution == 'P';
}

void CTableDialogBase::showTournamentWinPlate()
{
    if (!m_dataHelper)
        return;
    // The flag and game id are kept in the helper, so they are set even when there is no scene yet
    // to show the plate.
    killTimer(kCongratulationTimer);
    m_dataHelper->m_seatEventFlag = true;
    m_dataHelper->m_seatEventGameId = 0;
    if (m_graphicsScene)
        m_graphicsScene->updateCongratulation();
}

// The order of the tests matters. A spin-and-go table keeps its own background even when the entry
// sits at this table, and the final-table background wins over the plain tournament one.
CStringUtf8 CTableDialogBase::backgroundName() const
{
    if (!m_dataHelper)
        return "background";
    if (isSpinAndGoTable())
        return "background_spin_and_go";
    if (m_dataHelper->isEntryAtThisTable())
        return "background_final_tournament";
    return m_dataHelper->isTournamentTable() ? "background_tournament" : "background";
}

// Selects an image node by its name, for example skinPath() followed by
// "/img[name=background_tournament]".
CStringUtf8 CTableDialogBase::imagesPath() const
{
    return skinPath() + formatPlaceholders(CStringUtf8("/img[name=%1]"), backgroundName());
}

// Same form of id as the destructor announces. Without a helper it counts as a live table with
// entry 0.
CStringUtf8 CTableDialogBase::placementKey() const
{
    return makeTableDialogId(m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold), m_tableInfo.m_tableId,
                             m_dataHelper && m_dataHelper->isReplay(), playerEntryIdx());
}

CStringUtf8 CTableDialogBase::captionText() const
{
    return formatPlaceholders(getText("dlg.table.tablegraphics.table-name"), m_tableInfo.m_name);
}

// Looks for a replay's own version of a skin node first. For "btnleave" in a replay that is
// skinPath() + "/replay/btnleave"; if the node is missing, or the table is live, the result is
// skinPath() + "/btnleave" and found is false. A caller that must tell those two cases apart has
// to test for a replay itself, as loadControls does.
CStringUtf8 CTableDialogBase::replaySkinPath(const CStringUtf8& relativePath, bool& found) const
{
    // Accepts the relative path with or without its leading slash, so the joined path has exactly
    // one at that place.
    const CStringUtf8 slash = relativePath.startsWith("/") ? CStringUtf8() : CStringUtf8("/");
    if (m_dataHelper && m_dataHelper->isReplay())
    {
        const CStringUtf8 path = skinPath() + "/replay" + slash + relativePath;
        if (resLoader().hasNode(path))
        {
            found = true;
            return path;
        }
    }
    found = false;
    return skinPath() + slash + relativePath;
}

bool CTableDialogBase::isSoundEnabled() const
{
    // The cast is there because isActiveForm cannot be called on a const object. A table in the
    // background stays silent even when sound is switched on.
    return CGameOptionsHolder::isSoundEnabled() && const_cast<CTableDialogBase*>(this)->isActiveForm(false);
}

void CTableDialogBase::InitDialog()
{
    // The stored options are taken over before the base set-up, because LoadSkin passes the
    // leaved-cards option on to the drawing data.
    if (cc::CAppManager* manager = cc::CAppManager::instance(); manager && manager->gameOptions())
    {
        const cc::CGameOptionValues& master = manager->gameOptions()->values();
        setConvertTableFundsToBBOption(master.convertTableFundsToBB);
        CGameOptionsHolder::setChineseLeavedCardsDisplayOption(master.chineseLeavedCardsDisplayOption);
    }
    // Qt otherwise sends mouse moves to a widget only while a button is held down.
    if (auto* widget = qobject_cast<QWidget*>(qObject()))
        widget->setMouseTracking(true);
    // An exception derived from std::exception, such as the ELogicError of a missing skin, ends
    // here: the user sees the message and the form closes instead of staying open half built.
    try
    {
        CWidgetPokerDialog::InitDialog();
        updateWindowCaption();
    }
    catch (const std::exception& e)
    {
        reportError(*this, e);
        closeForm(0);
    }
}

// Serves both the first load and a reload; an existing m_graphicsData marks the reload. It leaves
// the window without a scene after a reload, and LoadSkinBackground has to follow to make the new
// one.
void CTableDialogBase::LoadSkin()
{
    std::unique_ptr<CTableGraphicsDataBase> data = createGraphicsData();
    const bool reload = bool(m_graphicsData);
    if (reload)
    {
        // The state is copied while the old data still exists; the move further down destroys it.
        data->copyStateFrom(m_graphicsData.get());
        // A Qt parent deletes the children it still has, so the view is taken out of the window
        // before its scene is released.
        if (m_graphicsScene && m_graphicsScene->view() != nullptr)
            m_graphicsScene->view()->setParent(nullptr);
        // LoadSkinBackground throws if it finds a scene, so the old one must be gone by then. It
        // also goes before the drawing data it was showing is replaced.
        m_graphicsScene.reset();
    }
    m_graphicsData = std::move(data);
    loadSoundScheme();
    const int32_t gameType = m_tableInfo.m_gameType;
    const bool stud = gameType == 'R' || gameType == 'S' || gameType == 'T';
    if (stud)
        m_graphicsData->setStudCardsAtShownPos(true);

    // Each manager is looked up separately and may be null. All five are dereferenced in the call
    // below, so one missing skin stops the load here with an error that can be shown.
    const uint32_t id = m_tableInfo.m_tableId;
    CTableSkinsManager* table = tableSkins(id);
    CTableBackgroundSkinsManager* background = CClientTableBackgroundSkinsManager::instance().getManager(id);
    CFeltSkinsManager* felt = CClientFeltSkinsManager::instance().getManager(id);
    CCardsSkinsManager* cards = CClientCardsSkinsManager::instance().getManager(id);
    CCardBackSkinsManager* back = CClientCardBackSkinsManager::instance().getManager(id);
    if (!table || !background || !felt || !cards || !back)
        throw lum::base::ELogicError("The table skins are not loaded");
    // Filled in by loadTableGraphics and read just after it, to find out whether the skin scales
    // in width or height.
    scl::CScaling scaling;
    loadTableGraphics(*table, *background, *felt, *cards, *back, *m_graphicsData, skinPath(),
                      int(m_tableInfo.m_seats), backgroundName(), scaling);
    m_manualResize = false;
    if (scaling.widthMode != 0 || scaling.heightMode != 0)
    {
        const lum::base::xml::CXmlElem node = resLoader().getNode(skinPath());
        // For a scaling skin manual resizing is on by default: a missing attribute, or a value
        // other than exactly "false", gives true. A skin that scales in neither direction keeps
        // the false set above. LoadSkinBackground applies the result.
        m_manualResize =
            !node.hasAttribute("manual-resize") || node.attribute("manual-resize").value() != "false";
    }
    if (stud)
        m_graphicsData->setDivideHidden(false);
    m_graphicsData->setShowChipsAmounts(displayBetAmounts());
    m_graphicsData->recreateChipsImages(true);
    // The option exists for this kind of drawing data alone; a window that draws with another kind
    // skips it.
    if (auto* poker = dynamic_cast<CTableGraphicsData*>(m_graphicsData.get()))
        poker->setLeavedCardsDisplayOption(chineseLeavedCardsDisplayOption());
    m_graphicsData->m_pocketCardsSortOrder = chinesePocketCardsSortOrder();

    // The controls need a parent window, so a load that comes before the window exists sets up the
    // drawing data without them.
    if (isWindow())
        loadControls();
    // The new layout may have moved the seats and the board, so the avatars are set again and an
    // open tip is placed by the new measures.
    if (reload)
    {
        updateAvatars(false);
        positionInfoTip();
    }
    // Records which background this load has drawn. onFinalTableChanged compares against it and
    // swaps the image on a real change.
    m_finalTable = m_dataHelper && m_dataHelper->isEntryAtThisTable();
    CWidgetPokerDialog::LoadSkin();
}

// Loads the skin's controls into the objects made by the constructor, so it can run again on a
// reload. In a replay each control is taken from the replay part of the skin where there is one.
void CTableDialogBase::loadControls()
{
    CResLoader& loader = resLoader();
    const bool replay = m_dataHelper && m_dataHelper->isReplay();
    bool found = false;
    // found also picks the button's text: a replay's own button has its own wording, while the
    // fallback node keeps the live wording.
    const CStringUtf8 leave = replaySkinPath("btnleave", found);
    loader.loadButton(this, kLeaveButtonId, leave, 0,
                      getText(found ? "dlg.table.btn-leave-table-replay" : "dlg.table.btn-leave-table"),
                      *m_leaveButton);
    // The live button would offer to leave the table, so a replay whose skin has no button of its
    // own hides it.
    if (replay && !found)
        scl::WIN(m_leaveButton.get())->showWindow(false);

    // Generic over the control type: each call compiles just the branch that fits, loadHyperLink
    // for links and loadStatic for plain labels. With ignoreErrors a failed load leaves the
    // control as it was; otherwise the exception goes on to the caller.
    const auto loadLabel = [&](const char* name, int id, auto& control, bool ignoreErrors)
    {
        bool variant = false;
        const CStringUtf8 path = replaySkinPath(name, variant);
        try
        {
            using Control = std::remove_reference_t<decltype(*control)>;
            if constexpr (std::is_same_v<Control, scl::IHyperLink>)
                loader.loadHyperLink(this, id, path, 0, CStringUtf8(), *control);
            else
                loader.loadStatic(this, id, path, 0, CStringUtf8(), *control);
        }
        catch (const std::exception&)
        {
            if (!ignoreErrors)
                throw;
        }
        // The tag marks a label that a replay has borrowed from the live layout. updateHandLabels
        // writes the hand labels only while their tag is empty, so a tagged one keeps out of its
        // way.
        if (replay && !variant)
            scl::WIN(control.get())->setCtrlTag("H");
    };
    loadLabel("lblcurhand", kCurrentHandId, m_currentHand, false);
    loadLabel("lblprevhand", kPreviousHandId, m_previousHand, false);
    // The two value labels are optional. Where a skin lacks them, updateHandLabels writes caption
    // and number together into the label before.
    loadLabel("lblcurhandval", kCurrentHandValueId, m_currentHandValue, true);
    loadLabel("lblprevhandval", kPreviousHandValueId, m_previousHandValue, true);
    // With game id 0 no hand is drawn yet and there is no number to show.
    if (m_dataHelper && drawingState().m_gameId != 0)
        updateHandLabels();

    const CStringUtf8 tableId = replaySkinPath("lblcurtableid", found);
    // An optional label. On a reload it may still have a window from the previous skin, which is
    // destroyed when the new skin has no place for it; setLabel then skips it.
    if (loader.hasNode(tableId))
        loader.loadStatic(this, -1, tableId, 0, CStringUtf8(), *m_tableIdLabel);
    else if (hasWindow(scl::WIN(m_tableIdLabel.get())))
        scl::WIN(m_tableIdLabel.get())->destroyWindow();

    loader.loadStatic(this, kHighCombinationId, skinPath() + "/high_combination", 0, CStringUtf8(),
                      *m_highCombination);
    const int32_t g = m_tableInfo.m_gameType;
    // For these game types a second combination label is loaded. An XML error, such as a missing
    // node, is accepted and the table goes on without the label; other exceptions still stop the
    // load.
    if (g == '3' || g == '4' || g == 'C' || g == 'E' || g == 'G' || g == 'P' || g == 'T')
    {
        try
        {
            loader.loadStatic(this, kLowCombinationId, skinPath() + "/low_combination", 0, CStringUtf8(),
                              *m_lowCombination);
        }
        catch (const lum::base::xml::EXmlException&)
        {
        }
    }
    loader.loadStatic(this, -1, skinPath() + "/pause-info", 0, CStringUtf8(), *m_pauseInfo);
    createBanner(this, kFirstBannerId, skinPath() + "/banner_one");
    createSecondBanner(this, kSecondBannerId, skinPath() + "/banner_two");
}

// Makes the scene from the data that LoadSkin prepared. It has to be called after LoadSkin and
// once for each load, and it throws if that order is broken.
void CTableDialogBase::LoadSkinBackground()
{
    if (m_graphicsScene || !m_graphicsData)
        throw lum::base::ELogicError("LoadSkinBackground: a scene exists or no drawing data");
    CWidgetPokerDialog::LoadSkinBackground();
    m_graphicsScene = createGraphicsScene();
    if (m_graphicsScene)
    {
        // The window itself is the scene's parent; the view must exist before it can be put in the
        // stacking order below.
        m_graphicsScene->initialize(*static_cast<scl::IWindow*>(this));
        // The view is lowered first and the background after it, which gives the order background,
        // view, other controls from bottom to top. The other way round, the background would cover
        // the table.
        if (QWidget* view = m_graphicsScene->view())
            view->lower();
        if (scl::IWindow* background = backgroundControl(); background && background->isWindow())
            background->lower();
    }
    ApplyManualResize(m_manualResize);
}

int CTableDialogBase::backgroundWidth() const
{
    return CWidgetPokerDialog::backgroundWidth();
}

int CTableDialogBase::backgroundHeight() const
{
    return CWidgetPokerDialog::backgroundHeight();
}

// Wraps the base reload so that a running animation and the drawn state survive the change of
// graphics.
void CTableDialogBase::ReloadSkin(bool reloadResources)
{
    // Noted before stopping, since the answer decides at the end how drawing goes on. The
    // animation must not run while its scene is being replaced.
    const bool wasAnimating = sceneAnimates();
    if (wasAnimating)
        stopAnimation(true);
    try
    {
        CWidgetPokerDialog::ReloadSkin(reloadResources);
    }
    catch (const std::exception& e)
    {
        reportError(*this, e);
        // Without a usable skin there is nothing to draw with, so the method ends here and leaves
        // the scene alone.
        closeDialog(-1);
        return;
    }
    updateWindowCaption();
    // The interrupted play continues with its next step, which brings the table up to date. With
    // no animation the current state is read again, after the seat shift is adjusted.
    if (wasAnimating)
    {
        moveToNextStep(false);
        return;
    }
    updateSeatShiftFromPreferred();
    parseGraphicData(true);
}

// Accepts kinds 2 to 6, for this table or with object id 0, which stands for all tables. Kind 4
// with object 0 is accepted, kind 4 with another table's id is not, and kind 7 is refused in both
// cases.
bool CTableDialogBase::AcceptSkinChange(const cdm::CNotification* notification)
{
    if (notification->kind() != cdm::CNotification::ntSkinChanged)
        return false;
    const int32_t kind = notification->getIntParam();
    const uint32_t object = notification->getObjectId();
    return kind >= 2 && kind <= 6 && (object == 0 || object == m_tableInfo.m_tableId);
}

void CTableDialogBase::EnableControls()
{
    CWidgetPokerDialog::EnableControls();
    updateWindowCaption();
}

// --- caption and table texts -------------------------------------------------------------------

CStringUtf8 CTableDialogBase::shortEnumText(const CStringUtf8& key, const CStringUtf8& text) const
{
    // The short name is optional in the texts; where the key is missing the full text passed in is
    // used.
    const CStringUtf8 id = "dlg.table.label-short-enum." + key;
    return hasText(id) ? getText(id) : text;
}

// Gives the table's name and its game, for cash tables. With a game text "Omaha" and a pot text
// "Pot Limit" the second part is "Omaha Pot Limit". A tournament gets an empty string, which
// updateWindowCaption takes as the sign to name the window another way.
CStringUtf8 CTableDialogBase::baseWindowCaption() const
{
    if (m_tableInfo.m_tour != 0)
        return CStringUtf8();
    const CValueTextItem game = gameTypeConverter().findByValue(m_tableInfo.m_gameType);
    const CValueTextItem pot = potTypeConverter().findByValue(m_tableInfo.m_potType);
    const int32_t g = m_tableInfo.m_gameType;
    // Mixed, open-face and rummy tables play no betting limit: their game names them.
    const bool gameOnly = g == '#' || g == 'F' || g == 'I' || g == 'L' || g == 'M' || g == 'U' || g == 'A' ||
                          g == 'V' || g == 'W';
    // Rummy and Chinese games by the skin's name in the player's language, as the lobby names them
    // (an open-face kind's full name would run under the grid of the cards still to come).
    const bool skinNamed = g == 'A' || g == 'V' || g == 'W' || CGameParameters::isChineseFamilyGame(g);
    const CStringUtf8 gameName = skinNamed ? shortEnumText(game.key, game.text) : CStringUtf8(game.text);
    const CStringUtf8 kind =
        gameOnly ? gameName : formatPlaceholders(CStringUtf8("%1 %2"), gameName, pot.text);
    return formatPlaceholders(getText("dlg.table.window-caption.base"), m_tableInfo.m_name, kind);
}

// Makes three texts from one record: the caption with line breaks for the drawing data, a caption
// for the felt, and a one-line window title. Call it after a change of the table record, the skin
// or the blinds.
void CTableDialogBase::updateWindowCaption()
{
    if (!m_dataHelper)
        return;
    const CTableInfoPermanent& table = m_dataHelper->tableInfo();
    CStringUtf8 caption = baseWindowCaption();
    const bool cash = table.m_tour == 0;
    const bool mixed = table.m_gameType == '#' || !table.m_mixedGameTypeName.empty();
    // Rummy plays for points, not for blinds: no stakes line.
    const bool rummy = table.m_gameType == 'A' || table.m_gameType == 'V' || table.m_gameType == 'W';
    // The felt's caption line: the stakes and the ante have the stakes line under it.
    CStringUtf8 feltCaption;
    if (cash && mixed)
    {
        // Both calls take the base caption as input, so the felt's text is made before caption is
        // overwritten.
        feltCaption = m_dataHelper->feltCaption(*this, caption);
        caption = m_dataHelper->windowCaption(*this, caption);
    }
    else if (cash && !rummy && hasText("dlg.table.window-caption.base.stakes"))
    {
        // The window's caption grows by a line for the stakes and, with an ante above 0, by
        // another for the ante; the felt keeps the base line alone.
        feltCaption = baseWindowCaption();
        caption = joinLines(caption, formatPlaceholders(getText("dlg.table.window-caption.base.stakes"),
                                                        m_dataHelper->stakesText(*this)));
        if (table.m_ante > 0)
            caption = joinLines(caption, formatPlaceholders(getText("dlg.table.window-caption.base.ante"),
                                                            money(table.m_ante, table)));
    }
    // The texts go out before the line breaks are removed. Where no separate felt caption was
    // made, as for rummy and tournaments, the felt gets the full caption.
    setTableTexts(caption, feltCaption.empty() ? caption : feltCaption);
    caption = withSpaces(caption);
    // A tournament's table draws no caption on its felt, but its window is named all the same.
    const CStringUtf8 windowText = captionFor(caption.empty() && !cash ? tournamentWindowCaption() : caption);
    // Updates come often, so the title is set just when it differs from the last one.
    if (windowText != m_windowCaption)
    {
        m_windowCaption = windowText;
        if (isWindow())
            setText(windowText);
    }
}

// Joins the names of tournament and table and adds the blinds. A tournament "Cup" with table
// "Table 5" uses both names; if the two are equal, or the tournament's is empty, the table's name
// stands alone.
CStringUtf8 CTableDialogBase::tournamentWindowCaption() const
{
    const CStringUtf8 tournament = m_dataHelper ? m_dataHelper->tournamentInfo().m_name : CStringUtf8();
    const CStringUtf8& table = m_tableInfo.m_name;
    CStringUtf8 name;
    if (tournament.empty() || tournament == table)
        name = table;
    else if (table.empty())
        name = tournament;
    else
        name = formatPlaceholders(getText("dlg.table.window-caption.base"), tournament, table);
    if (name.empty() || !m_dataHelper || !hasText("dlg.table.window-caption.tournament-blinds"))
        return name;
    // The blinds of the running level, else those the table was opened with.
    const CTableInfoPermanent& info = m_dataHelper->tableInfo();
    int64_t smallBlind = info.m_smallBlind;
    int64_t bigBlind = info.m_bigBlind;
    // Replaces the two opening values with those of the running level where it is known, so they
    // have to be filled in first.
    tournamentLevelBlinds(smallBlind, bigBlind);
    // Without a big blind there is no meaningful stake to print, and the title stays the bare
    // name.
    if (bigBlind <= 0)
        return name;
    return formatPlaceholders(getText("dlg.table.window-caption.tournament-blinds"), name,
                              formatPlaceholders(getText("dlg.table.label-table-stakes"),
                                                 money(smallBlind, info), money(bigBlind, info)));
}

// Wraps the given lines in the skin's extended pattern if it has one; otherwise they are returned
// unchanged.
CStringUtf8 CTableDialogBase::captionFor(const CStringUtf8& lines) const
{
    if (!hasText("dlg.table.window-caption.table-name-extended"))
        return lines;
    CStringUtf8 second = lines;
    // When a tournament has both blind texts, the current and next blinds take the place of the
    // lines passed in, so those do not show in the title.
    if (m_tableInfo.m_tour != 0 && hasText("dlg.table.window-caption.table-current-blind") &&
        hasText("dlg.table.window-caption.table-next-blind"))
        second = tournamentBlindsText("%1 %2; %3 %4", getText("dlg.table.window-caption.table-current-blind"),
                                      getText("dlg.table.window-caption.table-next-blind"));
    return withSpaces(formatPlaceholders(getText("dlg.table.window-caption.table-name-extended"),
                                         m_tableInfo.m_name, second));
}

// Hands the texts over to the drawing data and asks the scene to redraw them. The caller must have
// checked m_dataHelper, which is used here without a test; missing drawing data just ends the
// call.
void CTableDialogBase::setTableTexts(const CStringUtf8& caption, const CStringUtf8& feltCaption)
{
    if (!m_graphicsData)
        return;
    const CTableInfoPermanent& table = m_dataHelper->tableInfo();
    CTableGraphicsDataBase& data = *m_graphicsData;
    data.setTableInfoText(decorateCaption(feltCaption));
    data.setTableInfoTournamentText(caption);
    data.setTableNameText(table.m_name);
    // These games play for points of one value, so the small blind alone is shown as the stake.
    if (CGameParameters::isChineseFamilyGame(table.m_gameType))
        data.setTableStakesText(formatPlaceholders(getText("common-string.table-stakes-chinese-fmt-ext"),
                                                   money(table.m_smallBlind, table)));
    else
    {
        // A tournament's stakes follow its level.
        int64_t smallBlind = table.m_smallBlind;
        int64_t bigBlind = table.m_bigBlind;
        if (table.m_tour != 0)
            tournamentLevelBlinds(smallBlind, bigBlind);
        CStringUtf8 stakes = formatPlaceholders(getText("dlg.table.label-table-stakes"),
                                                money(smallBlind, table), money(bigBlind, table));
        // The ante is added to the stakes for cash tables alone, and not for an ante of 0 or a
        // skin without the text.
        if (table.m_tour == 0 && table.m_ante > 0 && hasText("dlg.table.window-caption.base.ante"))
            stakes = formatPlaceholders(CStringUtf8("%1 · %2"), stakes,
                                        formatPlaceholders(getText("dlg.table.window-caption.base.ante"),
                                                           money(table.m_ante, table)));
        data.setTableStakesText(stakes);
    }
    const CValueTextItem game = gameTypeConverter().findByValue(table.m_gameType);
    const CValueTextItem pot = potTypeConverter().findByValue(table.m_potType);
    // Rummy plays no betting limit: the felt names the game alone.
    const int32_t g = table.m_gameType;
    if (g == 'A' || g == 'V' || g == 'W')
        data.setTableGameTypeText(shortEnumText(game.key, game.text));
    else
        data.setTableGameTypeText(formatPlaceholders(getText("dlg.table.label-table-game-pot-type"),
                                                     shortEnumText(game.key, game.text),
                                                     shortEnumText(pot.key, pot.text)));
    // Both restrictions on gives the combined text, one gives its own, and none sets an empty
    // text, which clears what was there before.
    if (table.m_club != 0)
    {
        const bool ip = table.m_ipRestrictionMode == 'E';
        const bool gps = table.m_gpsRestrictionMode == 'E';
        const char* key = ip && gps ? "dlg.table.label-table-gps-ip-restriction"
                          : ip      ? "dlg.table.label-table-ip-restriction"
                          : gps     ? "dlg.table.label-table-gps-restriction"
                                    : "";
        data.setTableRestrictionText(*key != 0 ? getText(key) : CStringUtf8());
    }
    if (m_graphicsScene)
        m_graphicsScene->updateTableTexts();
}

// --- labels and pauses -------------------------------------------------------------------------

bool CTableDialogBase::hasWindow(const scl::IWindow* control)
{
    // A control object exists from the constructor on, but it has a window only after the skin has
    // loaded it. The label methods test this, because a skin may leave some labels out.
    return control != nullptr && control->isWindow();
}

// Changes text and visibility only where they differ, so repeated calls with the same values cause
// no repainting. A label without a window is skipped.
void CTableDialogBase::setLabel(scl::IStatic* label, const CStringUtf8& text, bool show)
{
    scl::IWindow* window = scl::WIN(label);
    if (!hasWindow(window))
        return;
    if (window->text() != text)
        window->setText(text);
    if (window->isVisible() != show)
        window->showWindow(show);
}

// Messages and pause texts share the m_pauseInfo label, so the later of the two replaces the
// other.
void CTableDialogBase::setTableMessageLabel(const CStringUtf8& text, bool show)
{
    setLabel(m_pauseInfo.get(), text, show);
    // The message wraps in its box, which stands clear of the pot and the bets (a text sets the
    // wrap by its own line breaks).
    if (hasWindow(scl::WIN(m_pauseInfo.get())) && !m_pauseInfo->wordWrap())
        m_pauseInfo->setWordWrap(true);
}

// Supports two skin layouts. With a value label, the caption goes into one control and the number
// into the other; without it, both go into the caption control as one text.
void CTableDialogBase::updateHandLabels()
{
    if (!m_dataHelper)
        return;
    scl::IWindow* current = scl::WIN(m_currentHand.get());
    if (hasWindow(current) && current->ctrlTag().empty())
    {
        if (hasWindow(scl::WIN(m_currentHandValue.get())))
        {
            current->setText(getText("dlg.table.tablegraphics.hand-current-cap"));
            setLabel(m_currentHandValue.get(), m_dataHelper->handValueText(*this), true);
        }
        else
            current->setText(formatPlaceholders(getText("dlg.table.tablegraphics.hand-current"),
                                                CStringUtf8::fromUInt32(drawingState().m_gameId)));
        current->showWindow(true);
    }
    scl::IWindow* previous = scl::WIN(m_previousHand.get());
    scl::IWindow* previousValue = scl::WIN(m_previousHandValue.get());
    if (hasWindow(previous) && previous->ctrlTag().empty())
    {
        // 0 means there is no earlier hand to open, and both controls of the previous hand are
        // hidden.
        const uint32_t id = m_dataHelper->nextGameIdToShow();
        if (id != 0)
        {
            const CStringUtf8 number = CStringUtf8::fromUInt32(id);
            if (hasWindow(previousValue))
            {
                previous->setText(getText("dlg.table.tablegraphics.hand-prev-cap"));
                previousValue->setText(
                    formatPlaceholders(getText("dlg.table.tablegraphics.hand-prev-val"), number));
                previousValue->showWindow(true);
            }
            else
                previous->setText(formatPlaceholders(getText("dlg.table.tablegraphics.hand-prev"), number));
            previous->showWindow(true);
        }
        else
        {
            previous->showWindow(false);
            if (hasWindow(previousValue))
                previousValue->showWindow(false);
        }
    }
    setLabel(m_tableIdLabel.get(),
             formatPlaceholders(getText("dlg.table.tablegraphics.tableid-current"),
                                CStringUtf8::fromUInt32(m_tableInfo.m_tableId)),
             true);
}

// A cash table gets the same text for each pause type. In a tournament 'S', 'X' and 'Y' have their
// own texts, and for the rest the tournament's state decides: state 'S' gives the sitting text,
// other states the general one.
CStringUtf8 CTableDialogBase::pauseText(int32_t pauseType, int32_t seconds) const
{
    const char* key = "info-message.table.paused.breaking";
    if (m_tableInfo.m_tour != 0)
    {
        if (pauseType == 'S')
            key = "info-message.table.paused.tournament.sitting";
        else if (pauseType == 'X')
            key = "info-message.table.paused.addon";
        else if (pauseType == 'Y')
            key = "info-message.table.paused.synchronized";
        else
            key = m_dataHelper && m_dataHelper->tournamentInfo().m_state == 'S'
                      ? "info-message.table.paused.tournament.sitting"
                      : "info-message.table.paused.tournament";
    }
    return formatPlaceholders(getText(key), durationText(seconds));
}

// Leaves the text empty, which tells showPauseInfo to choose one itself, and lets the label be
// shown. A version that fills the text replaces that choice entirely.
bool CTableDialogBase::pauseInfoText(const CClientGameStateBase& /*state*/, CStringUtf8& /*text*/)
{
    return true;
}

// Chooses the pause text in a fixed order: the text from pauseInfoText, then the fixed text of the
// pause type, then a countdown, and last the administrator's pause.
void CTableDialogBase::showPauseInfo(const CClientGameStateBase& state)
{
    CStringUtf8 text;
    bool show = pauseInfoText(state, text);
    if (text.empty())
    {
        const char* key = nullptr;
        // These types have a fixed text without a time, so neither pauseText nor the pause timer
        // is used for them. Mind the case: 'R' and 'r' are different pauses.
        switch (state.m_tablePauseType)
        {
        case 'B':
            key = hasText("info-message.table.paused.pre-addon-break")
                      ? "info-message.table.paused.pre-addon-break"
                      : "info-message.table.paused.pre-tournament-break";
            break;
        case 'D':
            key = "info-message.table.paused.tournament-destroy-break";
            break;
        case 'H':
            key = "info-message.table.paused.tournament-sync-hand-break";
            break;
        case 'I':
            key = "info-message.table.paused.insurance-offer";
            break;
        case 'M':
            key = "info-message.table.paused.pre-union-stage-break";
            break;
        case 'O':
            key = "info-message.table.paused.shootout-break";
            break;
        case 'P':
            key = "info-message.table.paused.pre-tournament-break";
            break;
        case 'R':
            key = "info-message.table.paused.pre-synchronized-break";
            break;
        case 'U':
            key = "info-message.table.paused.pre-rapid-final-stage-break";
            break;
        case 'r':
            key = "info-message.table.paused.rabbit-hunting-break";
            // The text is still set, but the label stays hidden while m_rh is set on the desk.
            show = show && !state.m_desk.m_rh;
            break;
        default:
            break;
        }
        if (key != nullptr)
            text = getText(key);
        else if (state.m_pausedSec >= 0)
        {
            text = pauseText(state.m_tablePauseType, state.m_pausedSec);
            // With 90 seconds left the start is noted and the timer runs to refresh the text. With
            // 0 the text is shown once without a timer, and a negative value falls through to the
            // administrator's text.
            if (state.m_pausedSec > 0 && m_dataHelper)
            {
                m_dataHelper->notePauseStart();
                setTimer(kPauseTimer, 1000, true);
            }
        }
        else
            text = getText("info-message.table.paused.admin");
    }
    setTableMessageLabel(text, show);
}

// Replaces an earlier tip, so at most one is open. Without a window the old tip is still removed
// and no new one is made.
void CTableDialogBase::showInfoTip(const CStringUtf8& text)
{
    hideInfoTip();
    if (!isWindow())
        return;
    m_infoTip.reset(scl::IStatic::createInstance(0, nullptr));
    scl::IWindow* tip = scl::WIN(m_infoTip.get());
    const scl::CFont font =
        hasWindow(scl::WIN(m_pauseInfo.get())) ? scl::WIN(m_pauseInfo.get())->font() : scl::CFont();
    // The position is provisional: positionInfoTip keeps the size of 320 by 24 and moves the tip,
    // before it is shown, so it does not appear in the corner first.
    m_infoTip->create(this, scl::CPosition(0, 0, 320, 24), text, font, 0, kInfoTipId);
    positionInfoTip();
    tip->showWindow(true);
}

// May be called without a tip. The window is destroyed before the object that stands for it is
// released.
void CTableDialogBase::hideInfoTip()
{
    if (m_infoTip && hasWindow(scl::WIN(m_infoTip.get())))
        scl::WIN(m_infoTip.get())->destroyWindow();
    m_infoTip.reset();
}

// Centres the tip across the content area and puts its top edge at half the height of the first
// board card. It does nothing without a tip or drawing data, so it can be called from any layout
// change.
void CTableDialogBase::positionInfoTip()
{
    if (!m_infoTip || !m_graphicsData || !hasWindow(scl::WIN(m_infoTip.get())))
        return;
    scl::IWindow* tip = scl::WIN(m_infoTip.get());
    const scl::CPoint card = m_graphicsData->boardCardOrigin(0, false);
    const double baseW = std::max(1, m_graphicsData->width());
    // At least 1, because the height is a divisor below.
    const double baseH = std::max(1, m_graphicsData->height());
    const scl::CSize room = contentSize();
    // Converts from the skin's measures to the window's. With a card at 200, a card height of 80,
    // a skin height of 600 and a room height of 900, the result is (200 + 40) * 900 / 600 = 360.
    const double y = (card.y + m_graphicsData->faceCardHeight() / 2.0) * room.height / baseH;
    const scl::CPosition r = tip->windowRect();
    (void)baseW;
    tip->setWindowRect(scl::CPosition((room.width - r.width) / 2, int(y), r.width, r.height));
}

// --- orientation, size, activation, closing ----------------------------------------------------

bool CTableDialogBase::applyOrientation(int orientation)
{
    // True is returned only if the skin was applied again. An inactive window is left as it is;
    // formActivated catches up when it comes to the front.
    if (!isActiveForm(false) || isTableOrientationLocked() || !m_dataHelper)
        return false;
    // A skin without a portrait layout falls back to landscape. If the table is in landscape
    // already, the next test ends the call without a reload.
    if (orientation == kPortrait)
    {
        bool vertical = false;
        m_dataHelper->tableGraphicsPath(resLoader(), kPortrait, &vertical);
        if (!vertical)
            orientation = kLandscape;
    }
    if (orientation == m_layoutOrientation)
        return false;
    // Qt keeps override cursors on a stack, so this call needs its restoreOverrideCursor on the
    // error path as well as on the normal one.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    setUpdatesEnabled(false);
    // Set before ApplySkin, as skinPath() reads it to choose the layout.
    m_layoutOrientation = orientation;
    try
    {
        ApplySkin();
    }
    catch (const std::exception& e)
    {
        // Updates and cursor are put back before the error is reported; otherwise the message
        // would appear over a frozen window with the wait cursor.
        setUpdatesEnabled(true);
        QGuiApplication::restoreOverrideCursor();
        reportError(*this, e);
        closeForm(-1);
        return false;
    }
    if (m_graphicsScene)
        m_graphicsScene->resizeToView();
    setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    // Sizes the scene once more after pending layout work is done. The scene is tested again
    // inside, because it may have been released by the time the call runs.
    postCall(
        [this]
        {
            if (m_graphicsScene)
                m_graphicsScene->resizeToView();
        },
        true);
    return true;
}

void CTableDialogBase::formActivated()
{
    bool applied = false;
    // Orientation 0 means that setupGameData has not chosen one yet. The screen may have turned
    // while another window was in front.
    if (m_layoutOrientation != 0 && !isTableOrientationLocked() && screenOrientation() != m_layoutOrientation)
        applied = applyOrientation(screenOrientation());
    CWidgetPokerDialog::formActivated();
    // applyOrientation has already done the same resizing, so it is left out after a change.
    if (!applied && m_graphicsScene)
    {
        m_graphicsScene->resizeToView();
        postCall(
            [this]
            {
                if (m_graphicsScene)
                    m_graphicsScene->resizeToView();
            },
            true);
    }
}

// Sizes of zero or less come up while the window is not laid out, and the scene is not fitted to
// them. The base class is told of each resize all the same.
void CTableDialogBase::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    CWidgetPokerDialog::formResized(oldSize, newSize);
    const scl::CSize base = baseSize();
    if (newSize.width <= 0 || newSize.height <= 0 || base.width <= 0 || base.height <= 0 ||
        newSize == oldSize)
        return;
    if (m_graphicsScene && m_graphicsScene->view() != nullptr)
    {
        const scl::CSize room = contentSize();
        // The view fills the content area below the menu bar. The scene is fitted afterwards,
        // since it takes its size from the view.
        m_graphicsScene->view()->setGeometry(contentOffsetX(), menuBarHeight(), room.width, room.height);
        m_graphicsScene->resizeToView();
    }
    positionInfoTip();
}

// The animation stops first: its redraw would otherwise start the turn clocks again and report
// the closing table as the one in play.
void CTableDialogBase::formClosed(int result)
{
    stopAnimation(true);
    killTimer(kTurnBlinkTimer);
    killTimer(kTurnTimeTimer);
    reportTurnTime(0);
    reportTableInPlay(false);
    CWidgetPokerDialog::formClosed(result);
}

// The view leaves the window first, because destroying the window would delete it along with the
// other children while the scene still uses it. A second call, as from the destructor, finds the
// pointers empty and does no harm to them.
void CTableDialogBase::destroyWindow()
{
    if (m_graphicsScene && m_graphicsScene->view() != nullptr)
        m_graphicsScene->view()->setParent(nullptr);
    hideInfoTip();
    CWidgetPokerDialog::destroyWindow();
    m_graphicsScene.reset();
    m_graphicsData.reset();
}

void CTableDialogBase::buttonClicked(scl::IButton* button)
{
    if (button == m_leaveButton.get())
        closeDialog(0);
}

void CTableDialogBase::setConvertTableFundsToBBOption(bool value)
{
    if (value != convertTableFundsToBB())
        CGameOptionsHolder::setConvertTableFundsToBB(value);
    // Reloads even if the value was already set: the option is shared by the table windows, so
    // another one may have changed it before this window was told.
    if (isWindow() && m_graphicsScene)
        reloadWholeDialog();
}

// --- notifications -----------------------------------------------------------------------------

namespace
{

// What a notification must match to concern this window. thisGame is the strictest: the table id
// alone would also fit a replay or another entry's window for the same table, so the requester
// must be this helper's own position too.
enum class ERouteCondition
{
    none,
    thisTable,
    thisTournament,
    thisGame
};

// One row of the search table below. A new notification needs a row there and, for a new step, a
// case in handleNotification.
struct CRoute
{
    int kind;
    ERouteCondition condition;
    CTableDialogBase::ENotificationStep step;
};

using Step = CTableDialogBase::ENotificationStep;

// In search order; a row whose condition fails lets the search go on.
constexpr CRoute kRoutes[] = {
    {cdm::CNotification::ntGameDealStarted, ERouteCondition::thisGame, Step::handCaptions},
    {cdm::CNotification::ntGameShowDownStarted, ERouteCondition::thisGame, Step::handCaptions},
    {cdm::CNotification::ntGameWaitStarted, ERouteCondition::thisGame, Step::waitStarted},
    {cdm::CNotification::ntTableUpdated, ERouteCondition::thisTable, Step::tableUpdated},
    {cdm::CNotification::ntGameAvatarChanged, ERouteCondition::thisGame, Step::avatarChanged},
    {cdm::CNotification::ntPlayerInTournamentStatus, ERouteCondition::thisTournament, Step::finalTable},
    {cdm::CNotification::ntAvatarDownloadFailed, ERouteCondition::none, Step::avatarFailed},
    {cdm::CNotification::ntAvatarDownloaded, ERouteCondition::none, Step::avatarReady},
    {cdm::CNotification::ntPlayersAwaitingRebuy, ERouteCondition::thisTable, Step::seatsCountdown},
    {cdm::CNotification::ntSoundSchemeChanged, ERouteCondition::none, Step::soundSettings},
    {cdm::CNotification::ntTablesListUpdated, ERouteCondition::none, Step::tablesListUpdated},
};

} // namespace

void CTableDialogBase::queueNotification(const cdm::CNotification* notification)
{
    // Handling a notification can close and delete this window. The QPointer turns null when that
    // happens, and the base class is then not called on a destroyed object.
    QPointer<QObject> guard(qObject());
    handleNotification(notification);
    if (guard.isNull())
        return;
    CWidgetPokerDialog::queueNotification(notification);
}

// Turns a notification into a step without acting on it. Without a helper the answer is none, so
// the handlers reached from handleNotification may use m_dataHelper without testing it.
CTableDialogBase::ENotificationStep CTableDialogBase::notificationStep(const cdm::CNotification* n) const
{
    if (!m_dataHelper)
        return Step::none;
    const uint32_t objectId = n->getObjectId();
    const bool thisTable = objectId == m_tableInfo.m_tableId;
    for (const CRoute& route : kRoutes)
    {
        if (route.kind != n->kind())
            continue;
        bool matches = true;
        switch (route.condition)
        {
        case ERouteCondition::none:
            break;
        case ERouteCondition::thisTable:
            matches = thisTable;
            break;
        case ERouteCondition::thisTournament:
            // A cash table has no tournament to match.
            matches = m_tableInfo.m_tour != 0 && objectId == m_tableInfo.m_tour;
            break;
        case ERouteCondition::thisGame:
            // Compares addresses, not contents: the requester has to be the very position object
            // held by the current helper.
            matches = thisTable && n->requester() == &m_dataHelper->position();
            break;
        }
        if (matches)
            return route.step;
    }
    return Step::none;
}

void CTableDialogBase::handleNotification(const cdm::CNotification* n)
{
    switch (notificationStep(n))
    {
    case Step::handCaptions:
        updateHandLabels();
        break;
    case Step::waitStarted:
        clearSeatActions(true);
        break;
    case Step::tableUpdated:
        onTableUpdated();
        break;
    case Step::avatarChanged:
        onAvatarChanged(n);
        break;
    case Step::finalTable:
        onFinalTableChanged();
        break;
    case Step::avatarFailed:
        onAvatarFile(n, true);
        break;
    case Step::avatarReady:
        onAvatarFile(n, false);
        break;
    case Step::seatsCountdown:
        onAwaitingRebuy();
        break;
    case Step::soundSettings:
        reloadCustomSettings();
        break;
    case Step::tablesListUpdated:
        // An object id other than 0 names a tournament, and with 0 the parameter names a game
        // type. Object 501 refreshes the windows of tournament 501; object 0 with parameter 'R'
        // refreshes those whose game type is 'R'.
        if (n->getObjectId() != 0 ? n->getObjectId() == m_tableInfo.m_tour
                                  : n->getIntParam() == m_tableInfo.m_gameType)
            onTableUpdated();
        break;
    case Step::none:
        break;
    }
}

// Takes over the table's new record and redraws. A replay does not take the live record, but it
// still gets its caption and picture refreshed.
void CTableDialogBase::onTableUpdated()
{
    CTableInfoPermanent record;
    const bool found =
        m_dataHelper->findTableRecord(m_tableInfo.m_tableId, record) && !m_dataHelper->isReplay();
    if (found)
    {
        // A copy, because updateTableInfo changes the helper's record and the old values are
        // needed for the comparison.
        const CTableInfoPermanent before = m_dataHelper->tableInfo();
        m_dataHelper->updateTableInfo(record);
        m_tableInfo = m_dataHelper->tableInfo();
        // The lobby's periodic answers bring the same record again and again.
        if (m_tableRecordDrawn && m_tableInfo == before)
            return;
    }
    updateWindowCaption();
    // Stays false while an animation runs, so the change is not forgotten. If a record arrives
    // during play, the same record arriving later is still drawn; once that is done, further
    // repeats return early.
    m_tableRecordDrawn = false;
    if (!sceneAnimates())
    {
        parseGraphicData(true);
        m_tableRecordDrawn = found;
    }
}

// Swaps the background when the entry's place at this table changes, without reloading the whole
// skin.
void CTableDialogBase::onFinalTableChanged()
{
    const bool final = m_dataHelper->isEntryAtThisTable();
    if (final == m_finalTable)
        return;
    // Remembered even without drawing data; a later LoadSkin picks the right background by itself.
    m_finalTable = final;
    if (!m_graphicsData)
        return;
    // The image has to be loaded at the window's present scale. The loader belongs to the table's
    // skin and has other users, so the scale is reset after the load.
    updateResLoaderScale();
    CResLoader& loader = resLoader();
    // A skin without this background keeps the image already shown.
    if (loader.hasNode(imagesPath()))
        loader.loadImageFromNode(loader.getNode(imagesPath()), m_graphicsData->m_tableBackground,
                                 CStringUtf8());
    loader.resetScaling();
    if (m_graphicsScene)
        m_graphicsScene->reloadImages();
}

} // namespace Poker::gui
