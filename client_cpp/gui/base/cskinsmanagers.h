#pragma once

#include "gui/base/cskinsmanagerbase.h"

#include <cstdint>
#include <functional>

namespace Poker::gui
{

// The client (lobby and dialogs) skin.
class CClientSkinsManagerBase : public CSkinsManagerBase
{
public:
    // The loader's background themes are the client background skins manager's skin.
    CClientSkinsManagerBase();
};

// The client skin of the running program; every load is followed by the registered hook
// (the sound scheme reload).
class CClientSkinsManager : public CClientSkinsManagerBase
{
public:
    static CClientSkinsManager& instance();
    // Runs after every successful skin load; an empty function clears it.
    static void setSkinLoadedHook(std::function<void()> hook);

    void loadSkin(const lum::base::CStringUtf8& folder) override;
};

// The loader window's client skin.
class CLoaderSkinsManager : public CClientSkinsManagerBase
{
public:
    static CLoaderSkinsManager& instance();
};

// The client background skin: optional, so a skin that does not load leaves m_loaded false
// instead of throwing.
class CClientBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CClientBackgroundSkinsManager() : CSkinsManagerBase("SelectedBackgroundSkin") {}
    static CClientBackgroundSkinsManager& instance();

    void loadSkin(const lum::base::CStringUtf8& folder) override;

    bool m_loaded = false;
};

// The table skin of one table key (0: every table without a skin of its own).
class CTableSkinsManager : public CSkinsManagerBase
{
public:
    // The loader's background themes are the skin of the table background skins manager
    // of the same key (else key 0).
    CTableSkinsManager(uint32_t tableKey, bool chinese);
    uint32_t tableKey() const { return m_tableKey; }

private:
    uint32_t m_tableKey;
};

class CTableBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CTableBackgroundSkinsManager() : CSkinsManagerBase("SelectedTableBackgroundSkin") {}
};

class CFeltSkinsManager : public CSkinsManagerBase
{
public:
    CFeltSkinsManager() : CSkinsManagerBase("SelectedFeltSkin") {}
};

class CCardsSkinsManager : public CSkinsManagerBase
{
public:
    CCardsSkinsManager() : CSkinsManagerBase("SelectedCardsSkin") {}
};

class CCardBackSkinsManager : public CSkinsManagerBase
{
public:
    CCardBackSkinsManager() : CSkinsManagerBase("SelectedCardBackSkin") {}
};

} // namespace Poker::gui
