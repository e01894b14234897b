/*
 * Fills a pop-up with one picture button per emoticon of the skin and puts the picked one into the
 * target edit. LoadSkin rebuilds the buttons, taking the pictures from the rows of one image
 * matrix and the image ids from the skin entries. A button's position in the vector is also its
 * key in the id map, and buttonClicked finds the emoticon through that match. A click on a button,
 * or a press on the panel itself, closes the pop-up.
 */
#include "forms/table/chat/cemoticonspanel.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "table/cgamedatahelperbase.h"
#include "scl/ui/irichedit.h"

#include "lum/logging/clogger.h"

#include <tinyxml.h>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

// Receives the warnings about faulty skin descriptions, which leave out emoticons but don't stop
// the load.
lum::base::logging::CLogger s_emoticonsLogger("EmoticonsPanel");

// A decimal number of up to nine digits, else -1.
int emoticonNumber(const CXmlElem& element, const char* name)
{
    if (!element.hasAttribute(name))
        return -1;
    const std::string text = element.attribute(name).value().trimmed().toStdString();
    // Nine digits at most keep std::stoi from overflowing: 999999999 still fits a 32-bit int.
    if (text.empty() || text.size() > 9)
        return -1;
    // Signs are refused too, so a result of -1 can't come from the text and always means a bad or
    // missing number.
    for (char c : text)
        if (c < '0' || c > '9')
            return -1;
    return std::stoi(text);
}

} // namespace

CEmoticonsPanel::CEmoticonsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 gui::CPokerDialogsHolder* ownerHolder, gui::CGameDataHelperBase* gameData,
                                 const CStringUtf8& ownerPath, scl::IRichEdit* targetEdit,
                                 gui::IPokerDialog* skinOwner)
    : gui::CWidgetPokerPanel(dataModel, pump, ownerHolder, false), m_gameData(gameData),
      m_ownerPath(ownerPath), m_targetEdit(targetEdit), m_skinOwner(skinOwner),
      m_btnClose(scl::IButton::createInstance(subsystem(), this))
{
}

CEmoticonsPanel::~CEmoticonsPanel()
{
    // Done in the destructor's body, while the button members still exist.
    destroyWindow();
}

gui::CTableSkinsManager* CEmoticonsPanel::tableSkins() const
{
    // Without game data the skins manager is asked for table 0.
    const uint32_t tableId = m_gameData != nullptr ? m_gameData->tableInfo().m_tableId : 0;
    return gui::CClientTableSkinsManager::instance().getManager(tableId);
}

gui::CResLoader& CEmoticonsPanel::resLoader() const
{
    // Makes the same choice as stringBundle, so pictures and texts come from the same skin.
    return m_skinOwner != nullptr ? m_skinOwner->resLoader() : tableSkins()->m_resLoader;
}

CLocalizedStringBundle& CEmoticonsPanel::stringBundle() const
{
    return m_skinOwner != nullptr ? m_skinOwner->stringBundle() : tableSkins()->m_strings;
}

void CEmoticonsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadEmoticons();
    // The close button is optional: a skin without this node leaves it unloaded.
    if (resLoader().hasNode(skinPath() + "/btnclose"))
        resLoader().loadButton(this, kCloseId, skinPath() + "/btnclose", 3, CStringUtf8(), *m_btnClose,
                               gui::IPokerDialog::getText("common-string.button.close"));
}

void CEmoticonsPanel::loadEmoticons()
{
    // LoadSkin can run again on a living panel, so the windows of the previous buttons go before
    // their objects. The ids are cleared together with them to keep both lists in step.
    for (auto& button : m_emoticonButtons)
        if (WIN(button.get())->isWindow())
            WIN(button.get())->destroyWindow();
    m_emoticonButtons.clear();
    m_emoticonIds.clear();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    const CXmlElem set = loader.getNode(path).findChild("emoticons");
    if (set.isNull())
        return;
    const int cols = emoticonNumber(set, "cols");
    const int rows = emoticonNumber(set, "rows");
    // Catches 0 as well as the -1 of a missing or malformed attribute.
    if (cols <= 0 || rows <= 0)
    {
        LUM_LOG_WARN(s_emoticonsLogger, path + "/emoticons: \"cols\" and \"rows\" must be positive numbers");
        return;
    }
    scl::CImageMatrix cells;
    const bool okm = loader.loadImageMatrixChild(set, cells, CStringUtf8());
    if (!okm || cells.rows() < 1 || cells.cols() < 1)
        return;
    // Counts the buttons made, not the entries read. With three entries of which the second is
    // skipped, the buttons get ids 1000 and 1001.
    int32_t n = 0;
    for (const TiXmlElement* child = set.element()->FirstChildElement(); child;
         child = child->NextSiblingElement())
    {
        const CXmlElem entry(child);
        const CStringUtf8 tag(child->Value());
        if (tag == "img" || !entry.hasAttribute("id") || !entry.hasAttribute("imgIndex") ||
            entry.findChild("pos").isNull())
            continue;
        // Rows count from 0, so a picture with four rows accepts 0 to 3. A malformed number gives
        // -1 and is refused by the same check.
        const int row = emoticonNumber(entry, "imgIndex");
        if (row < 0 || row >= cells.rows())
        {
            LUM_LOG_WARN(s_emoticonsLogger,
                         path + "/emoticons/" + tag + ": \"imgIndex\" names no row of the picture");
            continue;
        }
        auto button = std::unique_ptr<scl::IButton>(scl::IButton::createInstance(subsystem(), this));
        button->images().loadImage(cells.cell(0, row), 1, 1);
        loader.loadButton(this, kFirstEmoticonId + n, path + "/emoticons/" + tag, 0x4000, CStringUtf8(),
                          *button, CStringUtf8(), false);
        WIN(button.get())->setEnabled(true);
        // n equals the index the button gets from the push below; buttonClicked depends on that.
        m_emoticonIds[n] = entry.attribute("id").value();
        m_emoticonButtons.push_back(std::move(button));
        ++n;
    }
}

void CEmoticonsPanel::buttonClicked(scl::IButton* button)
{
    for (size_t i = 0; i < m_emoticonButtons.size(); ++i)
    {
        // Without a target edit no entry matches, and the click just closes the panel.
        if (m_emoticonButtons[i].get() != button || m_targetEdit == nullptr)
            continue;
        const auto id = m_emoticonIds.find(static_cast<int32_t>(i));
        if (id == m_emoticonIds.end())
            break;
        m_targetEdit->insertImage(m_targetEdit->cursorPosition(), id->second);
        // Returns the keyboard to the edit, so the player can go on typing after the emoticon.
        WIN(m_targetEdit)->setFocus();
        break;
    }
    // Also reached by the close button, which matches no emoticon. Since formClosed frees the
    // emoticon buttons, the clicked one must not be used after this call.
    ClosePanel(kCloseId);
}

void CEmoticonsPanel::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    gui::CWidgetPokerPanel::mousePressed(pos, left, right);
    ClosePanel(0);
}

void CEmoticonsPanel::formClosed(int result)
{
    for (auto& button : m_emoticonButtons)
        if (WIN(button.get())->isWindow())
            WIN(button.get())->destroyWindow();
    // The ids stay behind without buttons until loadEmoticons clears and refills them.
    m_emoticonButtons.clear();
    gui::CWidgetPokerPanel::formClosed(result);
}

} // namespace Poker::forms
