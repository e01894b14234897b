/*
 * Owns the skins managers of one kind in a map ordered by table key and answers a lookup with the
 * key's own manager or the key-0 one. The owner adds a manager with addManager() before loading or
 * setting a language, because the bulk calls reach just the entries present at that moment. Raw
 * pointers handed out stay valid until their entry is removed.
 */
#pragma once

#include "gui/base/cskinsmanagers.h"

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Poker::gui
{

// Managers of one table kind by table key; key 0 is the default of every table.
template <typename TManager> class CSkinsManagerMap
{
public:
    CSkinsManagerMap() = default;
    virtual ~CSkinsManagerMap() = default;
    CSkinsManagerMap(const CSkinsManagerMap&) = delete;
    CSkinsManagerMap& operator=(const CSkinsManagerMap&) = delete;

    // The key's manager, else the key-0 manager, else null.
    TManager* getManager(uint32_t key) const
    {
        auto it = m_managers.find(key);
        if (it != m_managers.end())
            return it->second.get();
        // Keys are unsigned and the map is sorted, so key 0, when present, is the first entry.
        // With keys 0 and 7, asking for 9 gives the key-0 manager; with key 7 alone it gives null.
        if (!m_managers.empty() && m_managers.begin()->first == 0)
            return m_managers.begin()->second.get();
        return nullptr;
    }
    // Creates the key's manager unless it has one.
    void addManager(uint32_t key)
    {
        // Checked before createManager() runs, so a repeated call builds nothing and keeps the
        // loaded manager and the pointers to it.
        if (m_managers.find(key) == m_managers.end())
            m_managers.emplace(key, createManager(key));
    }
    // Destroys the manager; a later lookup of the key falls back to key 0. An absent key is
    // ignored.
    void removeManager(uint32_t key) { m_managers.erase(key); }
    void removeNonDefaultManagers()
    {
        // erase() invalidates the iterator it is given, so the loop goes on from the one it
        // returns.
        for (auto it = m_managers.begin(); it != m_managers.end();)
            it = it->first != 0 ? m_managers.erase(it) : std::next(it);
    }
    // loadSkin on every manager in key order.
    void loadSkinAll(const lum::base::CStringUtf8& folder)
    {
        // An exception from one manager ends the loop: those with smaller keys have the new skin,
        // the rest keep the old one.
        for (auto& entry : m_managers)
            entry.second->loadSkin(folder);
    }
    void setLanguage(const lum::base::CStringUtf8& language)
    {
        for (auto& entry : m_managers)
            entry.second->m_strings.setSuffix(language);
    }
    std::vector<TManager*> managers() const
    {
        std::vector<TManager*> list;
        for (const auto& entry : m_managers)
            list.push_back(entry.second.get());
        return list;
    }
    std::vector<uint32_t> keys() const
    {
        std::vector<uint32_t> list;
        for (const auto& entry : m_managers)
            list.push_back(entry.first);
        return list;
    }

protected:
    // Lets a manager type without a default constructor still compile here; such a map overrides
    // this method, as the table map does to pass the key on.
    virtual std::unique_ptr<TManager> createManager(uint32_t /*key*/) const
    {
        if constexpr (std::is_default_constructible_v<TManager>)
            return std::make_unique<TManager>();
        else
            return nullptr;
    }

    std::map<uint32_t, std::unique_ptr<TManager>> m_managers;
};

class CClientTableSkinsManager : public CSkinsManagerMap<CTableSkinsManager>
{
public:
    explicit CClientTableSkinsManager(bool chinese = false) : m_chinese(chinese) {}
    static CClientTableSkinsManager& instance();
    static CClientTableSkinsManager& chineseInstance();

protected:
    std::unique_ptr<CTableSkinsManager> createManager(uint32_t key) const override
    {
        return std::make_unique<CTableSkinsManager>(key, m_chinese);
    }

private:
    // Goes to each manager the map creates, where it picks the settings key the skin choice is
    // saved under.
    bool m_chinese;
};

class CClientTableBackgroundSkinsManager : public CSkinsManagerMap<CTableBackgroundSkinsManager>
{
public:
    static CClientTableBackgroundSkinsManager& instance();
};

class CClientFeltSkinsManager : public CSkinsManagerMap<CFeltSkinsManager>
{
public:
    static CClientFeltSkinsManager& instance();
};

class CClientCardsSkinsManager : public CSkinsManagerMap<CCardsSkinsManager>
{
public:
    static CClientCardsSkinsManager& instance();
};

class CClientCardBackSkinsManager : public CSkinsManagerMap<CCardBackSkinsManager>
{
public:
    static CClientCardBackSkinsManager& instance();
};

} // namespace Poker::gui
