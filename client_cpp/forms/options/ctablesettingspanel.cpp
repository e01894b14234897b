/*
 * Adds the table play options to the frame controls of its base page. A table of rows drives
 * loading, and the same box index selects the value to show, the settings key and the setter to
 * call, so those arrays must stay in step. Boxes missing from the skin are passed over in reading,
 * enabling and saving. Sound is handed to the open dialog at once, a few other choices are
 * mirrored on other pages, and the rest wait for writeOptions.
 */
#include "forms/options/ctablesettingspanel.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Describes how one check box is loaded; its position in the table is its EBox value.
struct CTableBoxRow
{
    const char* path;
    const char* textId;
    // 0 always, 1 when the node exists, 2 in group G.
    int loaded;
};

// Rows marked 2 must stay at the end, since the first loop in LoadSkin stops at the first of them.
const CTableBoxRow kTableBoxRows[CTableSettingsPanel::kBoxCount] = {
    {"/chk-automuck", "dlg.mainlobby.menu.options.auto-muck", 0},
    {"/chk-autoblinds", "dlg.mainlobby.menu.options.auto-blinds", 0},
    {"/chk-autoante", "dlg.mainlobby.menu.options.auto-ante", 1},
    {"/chk-bet-on-enter-pressed", "dlg.mainlobby.menu.options.bet-on-enter-pressed", 0},
    {"/chk-auto-open-table", "dlg.mainlobby.menu.options.auto-open-table", 0},
    {"/chk-bet-amounts", "dlg.mainlobby.menu.options.bet-amounts", 0},
    {"/chk-animation", "dlg.mainlobby.menu.options.animation", 1},
    {"/chk-sound", "dlg.mainlobby.menu.options.sound", 1},
    {"/chk-disable-dealer-chat-messages", "dlg.mainlobby.menu.options.disable-dealer-chat-messages", 1},
    {"/chk-chinese-display-full-deck",
     "dlg.mainlobby.menu.options.chinese-leaved-cards-display-option.full-deck", 0},
    {"/chk-convert-table-funds-in-bb", "dlg.mainlobby.menu.options.display-table-funds-in-bb", 0},
    {"/chk-run-it-twice", "dlg.mainlobby.menu.options.run-it-twice", 2},
    {"/chk-dont-confirm-fold", "dlg.mainlobby.menu.options.dont-confirm-fold", 2},
};

// The settings keys of the boxes stored under a key of their own (empty: the manager keeps it).
const char* const kTableBoxKeys[CTableSettingsPanel::kBoxCount] = {"MuckLosingHand",
                                                                   "AutoPostBlinds",
                                                                   "AutoPostAnte",
                                                                   "BetOnEnterPressed",
                                                                   "AutoOpenTable",
                                                                   "DisplayBetAmounts",
                                                                   "Animation",
                                                                   "Sound",
                                                                   "",
                                                                   "",
                                                                   "",
                                                                   "",
                                                                   "DontConfirmFold"};

// The boxes of options that other pages show too, but Sound (stored at once).
const std::pair<ESharedOption, CTableSettingsPanel::EBox> kSharedBoxes[] = {
    {ESharedOption::kAnimation, CTableSettingsPanel::kAnimation},
    {ESharedOption::kDealerChat, CTableSettingsPanel::kDealerChat},
    {ESharedOption::kRunItTwice, CTableSettingsPanel::kRunItTwice},
    {ESharedOption::kDontConfirmFold, CTableSettingsPanel::kDontConfirmFold}};

} // namespace

CTableSettingsPanel::CTableSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                         const CStringUtf8& skinPath)
    : CTableFramesPage(session, pump, skinPath)
{
    // Only the objects are created here. Until LoadSkin gives a box its window, box() reports it
    // as absent.
    for (auto& box : m_boxes)
        box.reset(scl::ICheckBox::createInstance(0, this));
}

CTableSettingsPanel::~CTableSettingsPanel()
{
    // The base destructor runs after m_boxes is gone, so the windows of these boxes have to be
    // closed here.
    destroyWindow();
}

void CTableSettingsPanel::destroyWindow()
{
    // The page's own boxes go first, then the base call closes the frame group and the page
    // itself.
    for (auto& b : m_boxes)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    CTableFramesPage::destroyWindow();
}

CStringUtf8 CTableSettingsPanel::captionText() const
{
    return skinText("dlg.options.table-settings.caption");
}

// Gives null for a box without a window, which is how the other methods notice that the skin left
// it out.
scl::ICheckBox* CTableSettingsPanel::box(EBox which) const
{
    const auto& b = m_boxes[size_t(which)];
    return live(b) ? b.get() : nullptr;
}

void CTableSettingsPanel::checkBoxStateChanged(scl::ICheckBox* changed)
{
    // The base reads the frame boxes into its record, refreshes the enabled state and shares frame
    // changes. It comes first so that this happens even when no dialog is open.
    CTableFramesPage::checkBoxStateChanged(changed);
    COptionsDialog* dialog = COptionsDialog::instance();
    // The null check on the changed box also matters below: box() returns null for a missing box,
    // and a null argument would match it.
    if (dialog == nullptr || changed == nullptr)
        return;
    if (changed == box(kSound))
    {
        // One stored value: stored at once, every open page's Sound box shows it.
        dialog->soundChosen(changed->checkState());
        // Sound is not among the shared boxes, so its handling ends here.
        return;
    }
    // Sharing only shows the choice on other pages. It is stored when writeOptions runs.
    for (const auto& [option, which] : kSharedBoxes)
        if (changed == box(which))
            shareChoice(option, changed->checkState());
}

void CTableSettingsPanel::showShared(ESharedOption option, bool on)
{
    // kBoxCount stands for no box on this page. An option that is neither Sound nor listed in
    // kSharedBoxes keeps that value and is ignored.
    EBox which = option == ESharedOption::kSound ? kSound : kBoxCount;
    for (const auto& [shared, sharedBox] : kSharedBoxes)
        if (shared == option)
            which = sharedBox;
    // The box may be known but not loaded, so box() is checked as well. The state is set without
    // an event, which keeps the choice from being shared back.
    if (scl::ICheckBox* b = which != kBoxCount ? box(which) : nullptr)
        b->setCheckState(on, false);
}

void CTableSettingsPanel::LoadSkin()
{
    CTableFramesPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const auto loadBox = [&](int i)
    {
        // All these boxes get the id -1, so they can be told apart only by pointer, as
        // checkBoxStateChanged does.
        loader.loadCheckBox(this, -1, controlPath(kTableBoxRows[i].path), 0,
                            skinText(kTableBoxRows[i].textId), *m_boxes[size_t(i)]);
    };
    for (int i = 0; i < kBoxCount; ++i)
    {
        // The remaining rows belong to group G and are loaded below, where a failure is tolerated.
        // Exceptions from this loop leave LoadSkin.
        if (kTableBoxRows[i].loaded == 2)
            break;
        // The node is looked up first because loading a missing optional box would end LoadSkin
        // with an exception.
        if (kTableBoxRows[i].loaded == 1 && !hasControlNode(kTableBoxRows[i].path))
            continue;
        loadBox(i);
    }
    try
    {
        // The order decides what a skin without the full group still shows. If the run-it-twice
        // box is missing, neither the fold box nor the frame controls are loaded; if only a frame
        // button is missing, the controls loaded before it stay usable.
        loadBox(kRunItTwice);
        loadBox(kDontConfirmFold);
        loadFrames();
    }
    catch (const std::exception&)
    {
        // Group G ends at its first missing control.
    }
}

void CTableSettingsPanel::readOptions(const cc::CGameOptionValues& values)
{
    // The values stand in EBox order. The Chinese display option is a number, and its box is
    // ticked only when that number is 1.
    const bool shown[kBoxCount] = {values.muckLosingHand,
                                   values.autoPostBlinds,
                                   values.autoPostAnte,
                                   values.betOnEnterPressed,
                                   values.autoOpenTable,
                                   values.displayBetAmounts,
                                   values.animation,
                                   values.sound,
                                   values.disableDealerChatMessages,
                                   values.chineseLeavedCardsDisplayOption == 1,
                                   values.convertTableFundsToBB,
                                   values.runItTwice,
                                   values.dontConfirmFold};
    // Absent boxes are skipped, and the states are set without events, so opening the page neither
    // stores nor shares anything.
    for (int i = 0; i < kBoxCount; ++i)
        if (scl::ICheckBox* b = box(EBox(i)))
            b->setCheckState(shown[i], false);
}

void CTableSettingsPanel::EnableControls()
{
    CTableFramesPage::EnableControls();
    const bool loggedIn = services().isLoggedIn();
    // These two choices are open only to a logged-in player. Either box may be absent, so each is
    // looked up first.
    for (EBox which : {kTableFundsInBB, kRunItTwice})
        if (scl::ICheckBox* b = box(which))
            scl::WIN(b)->setEnabled(loggedIn);
}

// Called by the base saveOptions inside its try block, so an exception from here is shown to the
// player and the save reports failure. The frame part is written after this returns.
void CTableSettingsPanel::writeOptions(cc::CAppGameOptions& options)
{
    cc::CAppSettings settings;
    using Setter = void (cc::CAppGameOptions::*)(bool);
    // The setters stand in EBox order too. The Chinese display option has no bool setter, so its
    // place is null and must not be called.
    const Setter setters[kBoxCount] = {&cc::CAppGameOptions::setMuckLosingHand,
                                       &cc::CAppGameOptions::setAutoPostBlinds,
                                       &cc::CAppGameOptions::setAutoPostAnte,
                                       &cc::CAppGameOptions::setBetOnEnterPressed,
                                       &cc::CAppGameOptions::setAutoOpenTable,
                                       &cc::CAppGameOptions::setDisplayBetAmounts,
                                       &cc::CAppGameOptions::setAnimation,
                                       &cc::CAppGameOptions::setSound,
                                       &cc::CAppGameOptions::setDisableDealerChatMessages,
                                       nullptr,
                                       &cc::CAppGameOptions::setConvertTableFundsToBB,
                                       &cc::CAppGameOptions::setRunItTwice,
                                       &cc::CAppGameOptions::setDontConfirmFold};
    for (int i = 0; i < kBoxCount; ++i)
    {
        scl::ICheckBox* b = box(EBox(i));
        // An option whose box was not loaded keeps its stored value instead of being switched off.
        if (!b)
            continue;
        const bool checked = b->checkState();
        // Boxes with a key are written twice, to the settings and through the setter to the live
        // options.
        if (kTableBoxKeys[i][0] != '\0')
            settings.setBool(kTableBoxKeys[i], checked);
        // This branch turns the tick back into the number, 1 or 0, and keeps the null entry in
        // setters from being called.
        if (i == kChineseFullDeck)
            options.setChineseLeavedCardsDisplayOption(checked ? 1 : 0);
        else
            (options.*setters[i])(checked);
    }
}

} // namespace Poker::forms
