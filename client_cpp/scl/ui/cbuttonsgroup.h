#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Poker::scl
{

class IButton;

// A row of buttons that latch like radio buttons: pushing one releases the other pushed
// one; checked buttons stay latched beside it. Owns no button.
class CButtonsGroup
{
public:
    CButtonsGroup() = default;

    void add(std::initializer_list<IButton*> buttons);
    void reset();
    void clear() { m_btns.clear(); }
    void push(IButton* button);
    void push(int ctrlId);
    void pushByIdx(unsigned index);
    void check(IButton* button, bool on);
    void check(int ctrlId, bool on);
    void checkByIdx(unsigned index, bool on);
    int getPushedIdx() const;
    int getPushedID() const;
    IButton* getPushedButton() const;
    void enableWindow(bool enable);
    bool isEmpty() const { return m_btns.empty(); }
    size_t size() const { return m_btns.size(); }
    IButton* buttonAt(size_t index) const { return m_btns.at(index).pBtn; }
    bool isWindow() const;
    bool isPushedOrChecked(int ctrlId) const;

private:
    struct CEntry
    {
        IButton* pBtn = nullptr;
        bool checked = false;
        unsigned savedFlags = 0;
    };
    static bool hasWindow(const CEntry& e);
    static void latch(CEntry& e);
    static void release(CEntry& e);
    CEntry* entryById(int ctrlId);

    std::vector<CEntry> m_btns;
};

} // namespace Poker::scl
