/*
 * Declares the combo box interface and a template that adds its behaviour to a back end's control
 * class. The template's main work is to carry the contents over when the control is re-created:
 * items, current index and editable flag are read from the old window, put in front of the base
 * class's saved values, and taken off in the same order once the new control exists. The open flag
 * is kept in the object itself and drawn as the pressed state.
 */
#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::scl
{

class IComboBox;

// Hears the items the player picks.
class IComboBoxEvents
{
public:
    virtual ~IComboBoxEvents() = default;
    virtual void comboBoxSelectionChanged(IComboBox* sender, int index) = 0;
    // Optional for listeners, hence the empty body.
    virtual void comboBoxPopupWillShow(IComboBox* /*sender*/) {}
};

// The drop-down list: items of a text and a 64-bit value, one current item, optionally an
// editable text. Bands: 0 closed, 1 open, 2 hover, then disabled (3, or 2 without hover band).
// Setters from code never reach the listener.
class IComboBox : public CControlBitmap
{
public:
    using CItems = std::vector<std::pair<lum::base::CStringUtf8, int64_t>>;

    explicit IComboBox(IComboBoxEvents* events);
    ~IComboBox() override;

    virtual void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);
    virtual int count() const = 0;
    virtual int currentIndex() const = 0;
    // Must accept -1 for no current item, as restoring can pass it.
    virtual void setCurrentIndex(int index) = 0;
    virtual lum::base::CStringUtf8 itemText(int index) const = 0;
    virtual void setItemText(int index, const lum::base::CStringUtf8& text) = 0;
    virtual int64_t itemData(int index) const = 0;
    virtual void setItemData(int index, int64_t data) = 0;
    virtual void addItem(const lum::base::CStringUtf8& text, int64_t data = 0) = 0;
    virtual void removeItem(int index) = 0;
    virtual void setItemImage(int index, const CImage& image) = 0;
    virtual void setMaxVisibleItems(int count) = 0;
    virtual void clear() = 0;
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool on) = 0;
    // This version only stores the text; applying it is up to an override.
    virtual void setStyleSheet(const lum::base::CStringUtf8& text) { m_skinStyleSheet = text; }

    static IComboBox* createInstance(int subsystem, IComboBoxEvents* events);
    static int imageColumnCount(unsigned style);
    // The band drawn for a draw state and style, with its opacity factor.
    static int bandForState(unsigned drawState, unsigned style, int bandCount, double& opacity);

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId,
                const CImage& image);
    int textHAlign() const { return m_textHAlign; }
    int textVAlign() const { return m_textVAlign; }
    void setTextHAlign(int align);
    void setTextVAlign(int align);
    bool isPressed() const { return m_pressed != 0; }
    void setPressed(int pressed);
    IComboBoxEvents* eventProcessor() const { return m_eventProcessor; }
    void fireSelectionChanged(int index);

protected:
    int m_textHAlign = 1;
    int m_textVAlign = 1;
    // Any non-zero value counts as open.
    int m_pressed = 0;
    // Not owned, and used without a null check when a selection is reported.
    IComboBoxEvents* m_eventProcessor = nullptr;
    lum::base::CStringUtf8 m_skinStyleSheet;
};

// The combo box's behaviour over one back end's control class.
template <typename B> class CComboBoxImpl : public IComboBox, public B
{
public:
    explicit CComboBoxImpl(IComboBoxEvents* events) : IComboBox(events) {}

    unsigned getDrawState() const override
    {
        unsigned state = B::getDrawState();
        if (m_pressed)
            state |= kDrawPressed;
        return state;
    }
    CSavedParams saveParams(unsigned style) override
    {
        // Everything is read before the base step, which destroys the window. Without a window,
        // the defaults of no items, index -1 and not editable remain unused, because the base then
        // returns an empty list.
        const bool had = B::isWindow();
        const int index = had ? currentIndex() : -1;
        CItems items;
        bool editable = false;
        if (had)
        {
            for (int i = 0; i < count(); ++i)
                items.emplace_back(itemText(i), itemData(i));
            editable = isEditable();
        }
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
        {
            // Each entry goes to the front, so the last one added is the first one out: editable,
            // index, items, then the base's own values. Adding an entry here means taking it at
            // the matching place on restore.
            saved.emplace_front(items);
            saved.emplace_front(index);
            saved.emplace_front(editable);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        bool editable = false;
        int index = -1;
        bool hadItems = false;
        CItems items;
        if (!saved.empty())
        {
            // Order and types must mirror saveParams exactly, since the entries carry no names.
            // All three have to be gone before the base runs, which asserts that it uses up the
            // list.
            editable = IControl::takeFrontSavedParam<bool>(saved);
            index = IControl::takeFrontSavedParam<int>(saved);
            items = IControl::takeFrontSavedParam<CItems>(saved);
            hadItems = true;
        }
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (!B::isWindow())
            return;
        // Items are rebuilt only if the counts differ: with 5 saved and none present all 5 are
        // added, with 5 present they are left as they are.
        if (hadItems && count() != static_cast<int>(items.size()))
        {
            clear();
            for (const auto& [text, data] : items)
                addItem(text, data);
        }
        // Comes after the items, because an index is valid only once its item exists. A saved -1
        // passes the range test too and so clears a selection made while adding items.
        if (index != currentIndex() && index < count())
            setCurrentIndex(index);
        // A first creation has nothing saved and ends up not editable.
        setEditable(editable);
    }
};

} // namespace Poker::scl
