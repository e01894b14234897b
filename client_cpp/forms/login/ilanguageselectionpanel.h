#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"
#include "scl/ui/icheckbox.h"

#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The pop-up list of languages: one check box per language the skin has a node for, the current
// one checked. A click closes the list (result 1); a newly chosen language is then applied to
// the whole client and, for a logged-in player, to the account's notifications.
class ILanguageSelectionPanel : public scl::ICheckBoxEvents
{
public:
    ~ILanguageSelectionPanel() override;

    // Back end 0 widgets, 1 Quick; any other: null.
    static ILanguageSelectionPanel* create(int backEnd, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
                                           bool showNames, const lum::base::CStringUtf8& skinPath);

    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    // The language of the code ("" English): the client's language and, when logged in and it
    // differs, the account's notification language ("en" for English).
    static void selectLanguage(lum::base::CStringUtf8 code, const void* requester);

    const std::vector<std::unique_ptr<scl::ICheckBox>>& languageBoxes() const { return m_boxes; }
    scl::IStatic* background() const { return m_background.get(); }
    virtual gui::IPokerPanel* asPanel() = 0;

protected:
    ILanguageSelectionPanel(bool showNames, lum::base::CStringUtf8 customPath);

    virtual gui::IPokerDialog& ownDialog() = 0;
    virtual int backEnd() const = 0;
    lum::base::CStringUtf8 ownSkinPath() const;
    void loadControls();
    // The list hid itself with the result: a changed choice is applied after this event.
    void listHidden(int result);
    // Whether a press at the point (form coordinates) stays in the list.
    bool insideList(const scl::CPoint& pos) const;
    void destroyControls();

    bool m_showNames;
    lum::base::CStringUtf8 m_customPath;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_boxes;
    std::unique_ptr<scl::IStatic> m_background;
    std::unique_ptr<scl::IStatic> m_slidingFillet;
    std::unique_ptr<scl::IStatic> m_fixedFillet;
    std::unique_ptr<scl::IStatic> m_rowTemplate;
};

} // namespace Poker::forms
