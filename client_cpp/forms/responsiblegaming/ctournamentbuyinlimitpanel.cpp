/*
 * Edits two separate buy-in limits, one for scheduled tournaments and one for sit-and-go, each
 * being no limit, a set amount or a ban. One table of boxes drives loading, lookup and the copying
 * between controls and members, with flag() linking a control id to its member. The event handlers
 * read the controls into m_scheduled, m_sng and m_limitEnabled, then refresh the enabled state and
 * the dialog. hasChanges and applyChanges reduce each group to an active flag and an amount in
 * minor units, where active with 0 means a ban.
 */
#include "forms/responsiblegaming/ctournamentbuyinlimitpanel.h"

#include "clientcore/appmanager/cappplayerlimits.h"
#include "gui/base/cresloader.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kBuyInRadio = 256;
constexpr unsigned kBuyInRadioGroupStart = 8192;

// One check box of the page. The id finds the control in updateData and the member in flag(), and
// the row's index is also its index in m_boxes, so the table and that array must keep the same
// length and order.
struct CBuyInBoxRow
{
    int id;
    const char* path;
    const char* textId;
    unsigned style;
};
// The boxes in the order they load and move between members and controls.
const CBuyInBoxRow kBuyInBoxes[] = {
    {CTournamentBuyInLimitPanel::kLimitBoxId, "/chk-limit", "chk-limit", 0},
    {CTournamentBuyInLimitPanel::kScheduledNoLimitId, "/chk-scheduled-no-limit", "chk-scheduled-no-limit",
     kBuyInRadioGroupStart},
    {CTournamentBuyInLimitPanel::kScheduledSetLimitId, "/chk-scheduled-set-limit", "chk-scheduled-set-limit",
     kBuyInRadio},
    {CTournamentBuyInLimitPanel::kScheduledBanId, "/chk-scheduled-ban", "chk-scheduled-ban", kBuyInRadio},
    {CTournamentBuyInLimitPanel::kSngNoLimitId, "/chk-sng-no-limit", "chk-sng-no-limit",
     kBuyInRadioGroupStart},
    {CTournamentBuyInLimitPanel::kSngSetLimitId, "/chk-sng-set-limit", "chk-sng-set-limit", kBuyInRadio},
    {CTournamentBuyInLimitPanel::kSngBanId, "/chk-sng-ban", "chk-sng-ban", kBuyInRadio}};

} // namespace

CTournamentBuyInLimitPanel::CTournamentBuyInLimitPanel(cdm::IClientSessionState* session,
                                                       cc::CNotificationPump* pump,
                                                       const CStringUtf8& skinPath)
    : CResponsibleGamingDialogPage(session, pump, skinPath),
      m_lblScheduled(scl::IStatic::createInstance(0, nullptr)),
      m_lblSng(scl::IStatic::createInstance(0, nullptr)), m_edtScheduled(scl::IEdit::createInstance(0, this)),
      m_edtSng(scl::IEdit::createInstance(0, this))
{
    for (auto& b : m_boxes)
        b.reset(scl::ICheckBox::createInstance(0, this));
    // Turns a kept limit into the three choices. An inactive limit leaves the group at its
    // defaults; an active one is a set limit from 0.01 up and a ban below that, so a kept amount
    // of 0 shows as a ban.
    const auto readGroup = [](CGroup& group, bool active, int64_t amount)
    {
        if (!active)
            return;
        group.amount = fromMinor(amount);
        group.noLimit = false;
        group.setLimit = group.amount >= 0.01;
        group.ban = !group.setLimit;
    };
    if (const cc::CAppPlayerLimits* l = limits())
    {
        const CPlayerLimitsInfo& kept = l->playerLimits();
        readGroup(m_scheduled, kept.m_mttBuyinLimitActive, kept.m_mttBuyinLimitAmount);
        readGroup(m_sng, kept.m_sngBuyinLimitActive, kept.m_sngBuyinLimitAmount);
    }
    // The main box starts ticked as soon as one of the two groups has a limit or a ban.
    m_limitEnabled = !(m_scheduled.noLimit && m_sng.noLimit);
}

CTournamentBuyInLimitPanel::~CTournamentBuyInLimitPanel()
{
    // The controls have to go while m_boxes and the edits are still alive, before the base
    // destructor runs.
    destroyWindow();
}

void CTournamentBuyInLimitPanel::destroyWindow()
{
    for (auto& b : m_boxes)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    for (scl::IWindow* w : {scl::WIN(m_lblScheduled.get()), scl::WIN(m_lblSng.get()),
                            scl::WIN(m_edtScheduled.get()), scl::WIN(m_edtSng.get())})
        if (w->isWindow())
            w->destroyWindow();
    CResponsibleGamingDialogPage::destroyWindow();
}

// Works only because m_boxes and kBuyInBoxes share their indexes; an id outside the table gives
// null.
scl::ICheckBox* CTournamentBuyInLimitPanel::box(int id) const
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (kBuyInBoxes[i].id == id)
            return m_boxes[i].get();
    return nullptr;
}

scl::IEdit* CTournamentBuyInLimitPanel::edit(int id) const
{
    return id == kScheduledEditId ? m_edtScheduled.get() : id == kSngEditId ? m_edtSng.get() : nullptr;
}

// Each id in kBuyInBoxes needs a case here, since updateData uses the result without a null check.
bool* CTournamentBuyInLimitPanel::flag(int id)
{
    switch (id)
    {
    case kLimitBoxId:
        return &m_limitEnabled;
    case kScheduledNoLimitId:
        return &m_scheduled.noLimit;
    case kScheduledSetLimitId:
        return &m_scheduled.setLimit;
    case kScheduledBanId:
        return &m_scheduled.ban;
    case kSngNoLimitId:
        return &m_sng.noLimit;
    case kSngSetLimitId:
        return &m_sng.setLimit;
    case kSngBanId:
        return &m_sng.ban;
    default:
        return nullptr;
    }
}

void CTournamentBuyInLimitPanel::LoadSkin()
{
    CResponsibleGamingDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // Loads by table index, so the control, its id, its path and its style come from the same row.
    // The calls below place each edit between the set-limit and ban boxes of its group.
    const auto loadBox = [&](size_t i)
    {
        loader.loadCheckBox(this, kBuyInBoxes[i].id, controlPath(kBuyInBoxes[i].path), kBuyInBoxes[i].style,
                            pageText(kBuyInBoxes[i].textId), *m_boxes[i]);
    };
    loadBox(0);
    loader.loadStatic(this, -1, controlPath("/lbl-scheduled-limit"), 0, pageText("lbl-scheduled-limit"),
                      *m_lblScheduled);
    loader.loadStatic(this, -1, controlPath("/lbl-sng-limit"), 0, pageText("lbl-sng-limit"), *m_lblSng);
    loadBox(1);
    loadBox(2);
    loader.loadEdit(this, kScheduledEditId, controlPath("/edt-scheduled-limit-value"), 0, CStringUtf8(),
                    *m_edtScheduled);
    loadBox(3);
    loadBox(4);
    loadBox(5);
    loader.loadEdit(this, kSngEditId, controlPath("/edt-sng-limit-value"), 0, CStringUtf8(), *m_edtSng);
    loadBox(6);
    setAmountValidator(*m_edtScheduled);
    setAmountValidator(*m_edtSng);
}

bool CTournamentBuyInLimitPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    // The boxes are copied before the amounts, because the flags read here decide which edits are
    // looked at below. A box that is not found leaves its member as it was.
    for (const CBuyInBoxRow& row : kBuyInBoxes)
    {
        auto* control = dynamic_cast<scl::ICheckBox*>(findChildWindow(row.id));
        if (!control)
            continue;
        bool* member = flag(row.id);
        if (save)
            *member = control->checkState();
        else
            control->setCheckState(*member, false);
    }
    if (!save)
    {
        scl::WIN(m_edtScheduled.get())->setText(scl::doubleToString(m_scheduled.amount));
        scl::WIN(m_edtSng.get())->setText(scl::doubleToString(m_sng.amount));
        return true;
    }
    // With the main box off the amounts don't matter, so an unreadable edit cannot block the page.
    if (!m_limitEnabled)
        return true;
    const struct
    {
        // A reference, so the amount read below lands in m_scheduled or m_sng itself.
        CGroup& group;
        scl::IEdit* edit;
        int id;
    } groups[] = {{m_scheduled, m_edtScheduled.get(), kScheduledEditId}, {m_sng, m_edtSng.get(), kSngEditId}};
    for (const auto& g : groups)
    {
        if (!g.group.setLimit)
            continue;
        double value = 0.0;
        if (!readAmount(scl::WIN(g.edit), value))
        {
            if (!m_reportBadAmount)
                continue;
            // Stops at the first bad amount and names its edit. The flags, and an amount already
            // read for the first group, stay stored even though the result is false.
            reportIncorrectValue(g.id);
            return false;
        }
        g.group.amount = value;
    }
    return true;
}

void CTournamentBuyInLimitPanel::EnableControls()
{
    CResponsibleGamingDialogPage::EnableControls();
    // An edit is shown only while its group has a set limit, and is open for typing only while the
    // main box is ticked.
    const auto set = [](scl::IWindow* w, bool shown, bool enabled)
    {
        if (!w->isWindow())
            return;
        w->showWindow(shown);
        w->setEnabled(enabled);
    };
    set(scl::WIN(m_edtScheduled.get()), m_scheduled.setLimit, m_limitEnabled);
    set(scl::WIN(m_edtSng.get()), m_sng.setLimit, m_limitEnabled);
    // The two no-limit boxes are not in this list, so the loop never disables them.
    for (int id : {kScheduledSetLimitId, kScheduledBanId, kSngSetLimitId, kSngBanId})
        if (scl::IWindow* w = scl::WIN(box(id)); w->isWindow())
            w->setEnabled(m_limitEnabled);
}

void CTournamentBuyInLimitPanel::checkBoxStateChanged(scl::ICheckBox*)
{
    if (!scl::WIN(m_boxes[0].get())->isWindow())
        return;
    readQuietly();
    // Turning the main box off puts both groups back to no limit and writes that to the controls.
    // This has to come before EnableControls, which hides the edits by the setLimit flags. The
    // amounts are kept and show again if a limit is set later.
    if (!m_limitEnabled && !(m_scheduled.noLimit && m_sng.noLimit))
    {
        for (CGroup* g : {&m_scheduled, &m_sng})
        {
            g->noLimit = true;
            g->setLimit = false;
            g->ban = false;
        }
        updateData(false);
    }
    EnableControls();
    tellDialog();
}

void CTournamentBuyInLimitPanel::editTextChanged(scl::IEdit*)
{
    if (!scl::WIN(m_boxes[0].get())->isWindow())
        return;
    readQuietly();
    EnableControls();
    tellDialog();
}

void CTournamentBuyInLimitPanel::readQuietly()
{
    // While typing, an amount that is no number yet keeps the last one; Send reports it.
    m_reportBadAmount = false;
    // The result is dropped on purpose, and the flag goes back to true so that a later
    // updateData(true) reports bad amounts again.
    static_cast<void>(updateData(true));
    m_reportBadAmount = true;
}

// Compares amounts only; hasChanges has already found the active flags equal. Working in minor
// units keeps rounding noise in the double from counting as a change. With 2500 kept, a ban is a
// change and a set limit that converts to 2500 is not; with 0 kept, a ban is no change.
bool CTournamentBuyInLimitPanel::groupChanged(const CGroup& group, int64_t keptAmount)
{
    if (group.setLimit && toMinor(group.amount) != keptAmount)
        return true;
    if (group.ban && keptAmount > 0)
        return true;
    return false;
}

bool CTournamentBuyInLimitPanel::hasChanges() const
{
    const cc::CAppPlayerLimits* l = limits();
    const CPlayerLimitsInfo kept = l ? l->playerLimits() : CPlayerLimitsInfo();
    const bool scheduledActive = m_limitEnabled && !m_scheduled.noLimit;
    const bool sngActive = m_limitEnabled && !m_sng.noLimit;
    if (kept.m_mttBuyinLimitActive != scheduledActive || kept.m_sngBuyinLimitActive != sngActive)
        return true;
    // Both groups are inactive here and so are the kept limits, or the test above would have
    // returned.
    if (!m_limitEnabled)
        return false;
    return groupChanged(m_scheduled, kept.m_mttBuyinLimitAmount) ||
           groupChanged(m_sng, kept.m_sngBuyinLimitAmount);
}

int CTournamentBuyInLimitPanel::applyChanges()
{
    if (CResponsibleGamingDialogPage::applyChanges() < 0)
        return -1;
    cc::CAppPlayerLimits* l = limits();
    // Without player limits there is nobody to ask, so no reply is awaited.
    if (!l)
        return 0;
    int sent = 0;
    // The line of a group sent: its limit, a ban (an active limit of 0) or none.
    const auto sentLine = [this](const char* group, bool active, int64_t value)
    {
        // Builds the text id from the group: "sent-sng" for an amount, "sent-sng-ban" for a ban
        // and "sent-sng-none" for no limit.
        const CStringUtf8 id = CStringUtf8("sent-") + group;
        if (!active)
            m_sentLimits.push_back(pageText((id + "-none").c_str()));
        else if (value <= 0)
            m_sentLimits.push_back(pageText((id + "-ban").c_str()));
        else
            m_sentLimits.push_back(
                replaced(pageText(id.c_str()), "%1", utils::formatFunds(value, 'R', true, true, false)));
    };
    const bool scheduledActive = m_limitEnabled && !m_scheduled.noLimit;
    // A ban goes out as active with 0. A set limit that rounds to 0 gives the same pair, and
    // sentLine words it as a ban too.
    const int64_t scheduledValue = scheduledActive && m_scheduled.setLimit ? toMinor(m_scheduled.amount) : 0;
    // Both groups are requested, even if only one was edited. Each accepted request adds one to
    // the count and one line to m_sentLimits, so the dialog waits for 0, 1 or 2 replies.
    if (l->setMttBuyInLimit(scheduledActive, scheduledValue, requester()))
    {
        ++sent;
        sentLine("scheduled", scheduledActive, scheduledValue);
    }
    const bool sngActive = m_limitEnabled && !m_sng.noLimit;
    const int64_t sngValue = sngActive && m_sng.setLimit ? toMinor(m_sng.amount) : 0;
    if (l->setSngBuyInLimit(sngActive, sngValue, requester()))
    {
        ++sent;
        sentLine("sng", sngActive, sngValue);
    }
    return sent;
}

} // namespace Poker::forms
