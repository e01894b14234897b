#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/iwindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::scl
{
class IEdit;
class IStatic;
} // namespace Poker::scl
namespace Poker::cc
{
class CAppPlayerLimits;
}

namespace Poker::forms
{

// The base of the responsible-gaming pages: a panel at its own node under
// "/responsible_gaming" with its info and note labels. A page shows the limit in force when its
// tab is first chosen; on Send the dialog asks every changed page to apply its change.
class CResponsibleGamingDialogPage : public gui::CWidgetPokerPanel
{
public:
    // Info and note lines joined into one label at most.
    static constexpr int kMaxJoinedLines = 99;

    CResponsibleGamingDialogPage(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                 const lum::base::CStringUtf8& skinPath);
    ~CResponsibleGamingDialogPage() override;

    // The prefix of the page's text ids, ending with a dot.
    virtual lum::base::CStringUtf8 textIdPrefix() const = 0;
    // The page's values differ from the limit in force.
    virtual bool hasChanges() const = 0;
    // The number of requests sent whose replies the dialog waits for, or -1 to stop the Send
    // pass with the dialog open.
    virtual int applyChanges();
    virtual bool mayClose(int /*result*/) { return true; }
    // What the last applyChanges asked the room to set, one line per limit sent.
    const std::vector<lum::base::CStringUtf8>& sentLimits() const { return m_sentLimits; }

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;

    bool initFailed() const { return m_initFailed; }
    scl::IStatic* infoLabel() const { return m_lblInfo.get(); }
    scl::IStatic* notesLabel() const { return m_lblNotes.get(); }
    const std::vector<std::unique_ptr<scl::IStatic>>& infoLabels() const { return m_infoLabels; }
    const std::vector<std::unique_ptr<scl::IStatic>>& noteLabels() const { return m_noteLabels; }

protected:
    // The dialog's Send button refreshed after a change of the page's values.
    void tellDialog();
    // The sink the page's requests name: the dialog that waits for their replies.
    const void* requester() const;
    cc::CAppPlayerLimits* limits() const;
    lum::base::CStringUtf8 controlPath(const char* path) const { return m_skinPath + path; }
    bool hasControlNode(const char* path) const;
    // The text of the id under the page's prefix.
    lum::base::CStringUtf8 pageText(const char* id) const
    {
        return gui::CSkinLS::getText(textIdPrefix() + id);
    }
    // The text with every marker replaced by the value.
    static lum::base::CStringUtf8 replaced(lum::base::CStringUtf8 text, const char* marker,
                                           const lum::base::CStringUtf8& value);
    // An amount edit's number in display units; false for an empty text or no number.
    static bool readAmount(const scl::IWindow* edit, double& value);
    // Display units of real money to minor units, halves rounded up.
    static int64_t toMinor(double amount);
    static double fromMinor(int64_t amount);
    // The decimal validator of an amount edit: two decimals in the current language.
    static void setAmountValidator(scl::IEdit& edit);
    // The current language code ("en" when none).
    static lum::base::CStringUtf8 languageCode();
    template <typename T> static bool live(const std::unique_ptr<T>& control)
    {
        return control && scl::WIN(control.get())->isWindow();
    }

    lum::base::CStringUtf8 m_skinPath;
    bool m_initFailed = false;
    std::vector<lum::base::CStringUtf8> m_sentLimits;

private:
    void loadLabels(const char* node, const char* numberedNode, const char* textId,
                    std::unique_ptr<scl::IStatic>& joined,
                    std::vector<std::unique_ptr<scl::IStatic>>& labels);

    std::unique_ptr<scl::IStatic> m_lblInfo;
    std::unique_ptr<scl::IStatic> m_lblNotes;
    std::vector<std::unique_ptr<scl::IStatic>> m_infoLabels;
    std::vector<std::unique_ptr<scl::IStatic>> m_noteLabels;
};

} // namespace Poker::forms
