/*
 * Gives the limit pages their common part: info and note labels, reading and converting amounts,
 * and the link to the dialog around them. InitDialog starts the page, then calls updateData(false)
 * and sets the controls' state; applyChanges goes the other way with updateData(true). requester()
 * names the dialog as the receiver of replies, and tellDialog() has it refresh its buttons.
 */
#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"

#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CResponsibleGamingDialogPage::CResponsibleGamingDialogPage(cdm::IClientSessionState* session,
                                                           cc::CNotificationPump* pump,
                                                           const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false), m_skinPath(skinPath),
      m_lblInfo(scl::IStatic::createInstance(0, nullptr)),
      m_lblNotes(scl::IStatic::createInstance(0, nullptr))
{
    // The dialog owns its pages.
    m_deleteOnClose = false;
}

CResponsibleGamingDialogPage::~CResponsibleGamingDialogPage()
{
    destroyWindow();
}

void CResponsibleGamingDialogPage::destroyWindow()
{
    // The labels go before the page's own window, and the window tests make a repeated call
    // harmless to them.
    for (auto* list : {&m_infoLabels, &m_noteLabels})
        for (auto& label : *list)
            if (scl::WIN(label.get())->isWindow())
                scl::WIN(label.get())->destroyWindow();
    for (scl::IWindow* w : {scl::WIN(m_lblInfo.get()), scl::WIN(m_lblNotes.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CResponsibleGamingDialogPage::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CResponsibleGamingDialogPage::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CResponsibleGamingDialogPage::captionText() const
{
    return pageText("caption");
}

// Returns the number of requests sent, here 0, or -1 when updateData(true) fails. The dialog waits
// for that many replies and ends its round on a negative value. Old lines are cleared first so
// that an earlier Send is not reported again.
int CResponsibleGamingDialogPage::applyChanges()
{
    m_sentLimits.clear();
    return updateData(true) ? 0 : -1;
}

void CResponsibleGamingDialogPage::InitDialog()
{
    // The failure is kept because the dialog asks for it after loading and then discards the page.
    // The controls are not filled in that case.
    m_initFailed = !startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); });
    if (m_initFailed)
        return;
    updateData(false);
    EnableControls();
}

// Serves two skin layouts: one label that takes all lines, or one numbered label per line. The
// single node wins if present. Both may share a base name, since "/lbl-info" and "/lbl-info1" are
// different nodes.
void CResponsibleGamingDialogPage::loadLabels(const char* node, const char* numberedNode, const char* textId,
                                              std::unique_ptr<scl::IStatic>& joined,
                                              std::vector<std::unique_ptr<scl::IStatic>>& labels)
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 prefix = textIdPrefix();
    // A reload makes the numbered labels again.
    for (auto& label : labels)
        if (scl::WIN(label.get())->isWindow())
            scl::WIN(label.get())->destroyWindow();
    labels.clear();
    if (loader.hasNode(m_skinPath + node))
    {
        loader.loadStatic(this, -1, m_skinPath + node, 0, CStringUtf8(), *joined);
        CStringUtf8 text;
        for (int i = 1; i <= kMaxJoinedLines; ++i)
        {
            const CStringUtf8 id = prefix + textId + CStringUtf8::fromInt32(i);
            if (!gui::CSkinLS::hasText(id))
                break;
            text += gui::CSkinLS::getText(id) + "\n";
        }
        scl::WIN(joined.get())->setText(text);
        return;
    }
    // Here the skin's nodes set the count, not the texts. A gap in the node numbers ends the loop,
    // while a node without a text still gets its label.
    for (int i = 1;; ++i)
    {
        const CStringUtf8 path = m_skinPath + numberedNode + CStringUtf8::fromInt32(i);
        if (!loader.hasNode(path))
            break;
        std::unique_ptr<scl::IStatic> label(scl::IStatic::createInstance(0, nullptr));
        loader.loadStatic(this, -1, path, 0, CStringUtf8(), *label);
        const CStringUtf8 id = prefix + textId + CStringUtf8::fromInt32(i);
        if (gui::CSkinLS::hasText(id))
            scl::WIN(label.get())->setText(gui::CSkinLS::getText(id));
        labels.push_back(std::move(label));
    }
}

void CResponsibleGamingDialogPage::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadLabels("/lbl-info", "/lbl-info", "lbl-info.", m_lblInfo, m_infoLabels);
    loadLabels("/lbl-notes", "/lbl-notes", "lbl-note.", m_lblNotes, m_noteLabels);
}

void CResponsibleGamingDialogPage::tellDialog()
{
    scl::IWindow* parent = parentWindow(false);
    // A parent that is no dialog, or none at all, is passed over.
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(parent))
        dialog->EnableControls();
}

// The dialog compares this address with its own as an IQueuedNotificationSink. With several base
// classes the address can differ from base to base, so it must be taken through that same type.
// Without such a parent the page names itself.
const void* CResponsibleGamingDialogPage::requester() const
{
    auto* dialog = dynamic_cast<const cc::IQueuedNotificationSink*>(parentWindow(false));
    return dialog ? dialog : static_cast<const cc::IQueuedNotificationSink*>(this);
}

cc::CAppPlayerLimits* CResponsibleGamingDialogPage::limits() const
{
    return responsibleGamingServices().limits();
}

bool CResponsibleGamingDialogPage::hasControlNode(const char* path) const
{
    return resLoader().hasNode(m_skinPath + path);
}

CStringUtf8 CResponsibleGamingDialogPage::replaced(CStringUtf8 text, const char* marker,
                                                   const CStringUtf8& value)
{
    utils::replaceAll(text, marker, value);
    return text;
}

// Writes value only when it returns true; on a missing window, blank text or a failed conversion
// the caller's number stays as it was.
bool CResponsibleGamingDialogPage::readAmount(const scl::IWindow* edit, double& value)
{
    if (!edit || !edit->isWindow())
        return false;
    CStringUtf8 text;
    edit->getText(text);
    // An emptied edit is no amount: reading it as 0 would lift the limit unasked.
    if (text.trimmed().empty())
        return false;
    try
    {
        value = scl::stringToDouble(text);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// A double holds many decimals inexactly, so the result is rounded, not cut: 28.999999999999996
// becomes 29 where a plain cast would give 28.
int64_t CResponsibleGamingDialogPage::toMinor(double amount)
{
    return roundHalfUp(static_cast<long double>(Poker::toMinorUnits('R', amount)));
}

double CResponsibleGamingDialogPage::fromMinor(int64_t amount)
{
    return Poker::fromMinorUnits('R', static_cast<double>(amount));
}

void CResponsibleGamingDialogPage::setAmountValidator(scl::IEdit& edit)
{
    edit.setDoubleValidator(true, languageCode(), 2);
}

// An empty suffix is answered with "en", so the caller gets a usable code in either case.
CStringUtf8 CResponsibleGamingDialogPage::languageCode()
{
    const CStringUtf8 code = CLocalizedStringBundle::instance().suffix();
    return code.empty() ? CStringUtf8("en") : code;
}

} // namespace Poker::forms
