/*
 * Builds the list of languages from the skin and applies the player's choice. loadControls makes
 * the boxes and stores each language code as its box's tag; a click settles which box is checked
 * and closes the panel with 1. When the list has hidden, listHidden reads the checked box's tag
 * and queues selectLanguage on the application object. The language is therefore changed outside
 * the list's own events, by a static method that needs no live list.
 */
#include "forms/login/ilanguageselectionpanel.h"

#include "config/clocalizedstringbundle.h"
#include "forms/login/clanguageselectionpanelimpl.h"
#include "forms/login/iloginservices.h"
#include "forms/login/logincontrols.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iwindow.h"

#include <QCoreApplication>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kSelectionBoxStyle = 3;
constexpr unsigned kRowStyle = 64;
const char* const kLanguageSelectionNode = "/language_selection_panel";

// The client writes English as an empty code, while skin nodes and the account use "en". Other
// codes pass through unchanged.
CStringUtf8 notificationCode(const CStringUtf8& code)
{
    return code.empty() ? CStringUtf8("en") : code;
}

} // namespace

ILanguageSelectionPanel::ILanguageSelectionPanel(bool showNames, CStringUtf8 customPath)
    : m_showNames(showNames), m_customPath(std::move(customPath))
{
}

ILanguageSelectionPanel::~ILanguageSelectionPanel() = default;

ILanguageSelectionPanel* ILanguageSelectionPanel::create(int backEnd, cdm::IClientSessionState* dataModel,
                                                         cc::CNotificationPump* pump,
                                                         gui::CPokerDialogsHolder* owner, bool showNames,
                                                         const CStringUtf8& skinPath)
{
    if (backEnd == 0)
        return new CLanguageSelectionPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, owner, showNames,
                                                                       skinPath);
    if (backEnd == 1)
        return new CLanguageSelectionPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, owner, showNames,
                                                                      skinPath);
    return nullptr;
}

CStringUtf8 ILanguageSelectionPanel::ownSkinPath() const
{
    return m_customPath.empty() ? CStringUtf8(kLanguageSelectionNode) : m_customPath;
}

void ILanguageSelectionPanel::loadControls()
{
    gui::IPokerDialog& dialog = ownDialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&dialog);
    gui::CResLoader& loader = dialog.resLoader();
    const CStringUtf8 path = ownSkinPath();
    // The fillets and the row template are looked up only when the skin has a background. The
    // static objects themselves must already exist, as they are dereferenced here.
    const bool hasBackground = loader.hasNode(path + "/st_checkboxes_bg");
    if (hasBackground)
    {
        loader.loadStatic(parent, -1, path + "/st_checkboxes_bg", 0, CStringUtf8(), *m_background);
        if (loader.hasNode(path + "/st_checkboxes_bg_sliding_fillet"))
            loader.loadStatic(parent, -1, path + "/st_checkboxes_bg_sliding_fillet", 0, CStringUtf8(),
                              *m_slidingFillet);
        if (loader.hasNode(path + "/st_checkboxes_bg_not_sliding_fillet"))
            loader.loadStatic(parent, -1, path + "/st_checkboxes_bg_not_sliding_fillet", 0, CStringUtf8(),
                              *m_fixedFillet);
        if (loader.hasNode(path + "/st_row"))
            loader.loadStatic(parent, -1, path + "/st_row", kRowStyle, CStringUtf8(), *m_rowTemplate);
    }

    // On a repeated load the old boxes lose their windows before their objects are deleted by
    // clear(), and the list is then built anew.
    for (std::unique_ptr<scl::ICheckBox>& box : m_boxes)
        destroyControl(scl::WIN(box.get()));
    m_boxes.clear();
    const CStringUtf8 current = CLocalizedStringBundle::instance().suffix();
    for (const gui::CLanguageEntry& entry : gui::languages())
    {
        const CStringUtf8 node = path + "/languages/chk-lang[lang=" + notificationCode(entry.code) + "]";
        // A language the skin has no node for gets no box, so the skin decides which languages are
        // offered and how far the background grows below.
        if (!loader.hasNode(node))
            continue;
        std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(backEnd(), this));
        // Each language is named in its own words.
        const CStringUtf8 name = dialog.getTextIn(entry.textId, entry.code);
        loader.loadCheckBox(parent, -1, node, kSelectionBoxStyle, m_showNames ? name : CStringUtf8(), *box);
        // The tag carries the client's code, empty for English, and listHidden reads the choice
        // back from it.
        scl::WIN(box.get())->setCtrlTag(entry.code);
        scl::CTRL(box.get())->setToolTip(name);
        box->setCheckState(current == entry.code, false);
        m_boxes.push_back(std::move(box));
    }

    scl::IWindow* background = scl::WIN(m_background.get());
    scl::IWindow* row = scl::WIN(m_rowTemplate.get());
    // Stretching needs at least one box, the background and the row template; otherwise the sizes
    // from the skin stay.
    if (m_boxes.empty() || !controlExists(background) || !controlExists(row))
        return;
    scl::CPosition rect = background->windowRect();
    const int before = rect.height;
    // With a background 20 high, rows of 30 and 4 boxes, the height becomes 20 + 30 * 4 = 140.
    rect.height = before + row->windowRect().height * static_cast<int>(m_boxes.size());
    background->setWindowRect(rect);
    background->invalidate();
    scl::IWindow* fillet = scl::WIN(m_slidingFillet.get());
    if (controlExists(fillet))
    {
        scl::CPosition place = fillet->windowRect();
        // The fillet moves by the same growth: in that example y changes by 20 - 140 = -120.
        place.y += before - rect.height;
        fillet->setWindowRect(place);
    }
}

void ILanguageSelectionPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    // Clicking the language already in use unchecks its box and leaves the others alone. The panel
    // still closes with 1, but listHidden then finds no checked box and changes nothing.
    if (sender->checkState())
        for (std::unique_ptr<scl::ICheckBox>& box : m_boxes)
            if (box.get() != sender && controlExists(scl::WIN(box.get())))
                box->setCheckState(false, false);
    if (gui::IPokerPanel* panel = asPanel())
        panel->ClosePanel(1);
}

void ILanguageSelectionPanel::listHidden(int result)
{
    // Only a click on a box closes the list with 1; any other result, such as the 0 from a second
    // press of the language button, leaves the language alone.
    if (result != 1)
        return;
    for (std::unique_ptr<scl::ICheckBox>& box : m_boxes)
    {
        scl::IWindow* window = scl::WIN(box.get());
        if (!controlExists(window) || !box->checkState())
            continue;
        const CStringUtf8 code = window->ctrlTag();
        // The choice equals the current language, so neither the client nor the account is
        // touched.
        if (code == CLocalizedStringBundle::instance().suffix())
            return;
        // The dialog holding the list answers for the notification request.
        scl::IWindow* root = scl::WIN(asPanel())->rootWindow(false);
        // The requester travels as a bare address, so it has to be converted to the sink type
        // first: with several base classes the dialog and its sink may have different addresses.
        // If the root is no dialog, the requester is null.
        const void* requester =
            static_cast<const cc::IQueuedNotificationSink*>(dynamic_cast<gui::IPokerDialog*>(root));
        // The lambda copies the code and the requester and does not capture this, because the list
        // may be destroyed before the queued call runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [code, requester] { selectLanguage(code, requester); },
            Qt::QueuedConnection);
        return;
    }
}

void ILanguageSelectionPanel::selectLanguage(CStringUtf8 code, const void* requester)
{
    ILoginServices& services = loginServices();
    // The client's language changes whether or not anyone is logged in; only the account part
    // below needs a login.
    services.setLanguage(code);
    if (!services.isLoggedIn())
        return;
    const cdm::CAccountInfo account = services.accountInfo();
    const CStringUtf8 language = notificationCode(code);
    // For English the code "" is compared as "en", so an account already set to "en" causes no
    // request. The two notification switches are sent back with their present values, so only the
    // language changes.
    if (account.notificationLang != language)
        services.requestChangeNotificationDetails(language, account.sendInfoNotifications,
                                                  account.sendSystemNotifications, requester);
}

bool ILanguageSelectionPanel::insideList(const scl::CPoint& pos) const
{
    const scl::IWindow* background = scl::WIN(m_background.get());
    // Without a background window no point counts as inside.
    return controlExists(background) && background->windowRect().contains(pos);
}

void ILanguageSelectionPanel::destroyControls()
{
    // The windows go here, but the box objects stay in m_boxes until the next load or the
    // destructor.
    for (std::unique_ptr<scl::ICheckBox>& box : m_boxes)
        destroyControl(scl::WIN(box.get()));
    for (scl::IStatic* control :
         {m_rowTemplate.get(), m_fixedFillet.get(), m_slidingFillet.get(), m_background.get()})
        destroyControl(scl::WIN(control));
}

} // namespace Poker::forms
