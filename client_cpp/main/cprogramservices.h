#pragma once

#include "gui/ui/idialogservices.h"

#include <memory>

namespace Poker::cc
{
class CAppManager;
}

namespace Poker::gui
{
class CResSoundScheme;
}

namespace Poker::utils
{
class CLobbyFilterRegistration;
}

namespace Poker::main
{

// What every dialog reports to: screen views to analytics, the active form's tag, skin reloads
// and the player's level.
class CDialogServices : public gui::IDialogServices
{
public:
    explicit CDialogServices(cc::CAppManager& manager) : m_manager(manager) {}
    void reportScreenView(const lum::base::CStringUtf8& name) override;
    void setActiveFormTag(int tag) override;
    void formActivationHook() override {}
    void reloadSkinsAndResources() override;
    int playerLevel() const override;

private:
    cc::CAppManager& m_manager;
};

// What the program connects between the layers for one run. install() before the start: the
// manager's service factories and hooks, the client skin's sounds and the skinned message boxes.
// An object after a successful start: the lobby filters, the account's shown name and the
// dialogs' services; it goes before the stop. uninstall() after the stop.
class CProgramServices
{
public:
    static void install(cc::CAppManager& manager, bool skinnedMessageBoxes);
    static void uninstall(cc::CAppManager& manager);

    explicit CProgramServices(cc::CAppManager& manager);
    ~CProgramServices();
    CProgramServices(const CProgramServices&) = delete;
    CProgramServices& operator=(const CProgramServices&) = delete;

    const utils::CLobbyFilterRegistration& filters() const { return *m_filters; }

private:
    cc::CAppManager& m_manager;
    std::unique_ptr<utils::CLobbyFilterRegistration> m_filters;
    CDialogServices m_dialogServices;
};

} // namespace Poker::main
