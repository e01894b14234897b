#pragma once

#include "clientcore/appmanager/cappgameoptions.h"
#include "lum/base/cstringutf8.h"

#include <array>
#include <functional>
#include <memory>

namespace Poker::gui
{
class CResLoader;
}
namespace Poker::scl
{
class IButton;
class IButtonEvents;
class ICheckBox;
class ICheckBoxEvents;
class IStatic;
class IStaticEvents;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// The table-frame controls that the table settings and the special capabilities pages share:
// the cursor, activation and coloured-frame boxes, the three frame labels, swatches and colour
// buttons, over the frame part of a hot-key record.
class CTableFramesGroup
{
public:
    static constexpr int kMoveCursor = 500001;
    static constexpr int kActivateOnMouseMove = 500002;
    static constexpr int kColoredFrames = 500003;
    static constexpr int kActiveButton = 500004;
    static constexpr int kNextButton = 500005;
    static constexpr int kInsistentButton = 500006;
    static constexpr int kActiveSwatch = 500007;
    static constexpr int kNextSwatch = 500008;
    static constexpr int kInsistentSwatch = 500009;

    CTableFramesGroup(scl::ICheckBoxEvents* boxes, scl::IButtonEvents* buttons, scl::IStaticEvents* swatches);
    ~CTableFramesGroup();

    // Loads the group in order from the page's path; the first failure throws and leaves the
    // rest absent. A swatch is loaded only when its node exists.
    void load(gui::CResLoader& loader, scl::IWindow* parent, const lum::base::CStringUtf8& path,
              const std::function<lum::base::CStringUtf8(const char*)>& text);
    void destroy();

    // save: the boxes into the record's flags; else the flags into the boxes (no event).
    void exchange(cc::CTableHotKeys& hotKeys, bool save);
    // Buttons, swatches and labels follow the record's coloured-frames flag.
    void enable(const cc::CTableHotKeys& hotKeys);
    void paintSwatches(const cc::CTableHotKeys& hotKeys);
    // A colour button or swatch of the group: its colour picked into the record (opaque), its
    // swatch painted. False for other controls.
    bool pickFrameColor(int ctrlId, cc::CTableHotKeys& hotKeys, scl::IWindow* parent);

    // The frame flags and colours of one record into another; the other fields stay.
    static void copyFrames(const cc::CTableHotKeys& from, cc::CTableHotKeys& into);

    scl::ICheckBox* box(int ctrlId) const;
    scl::IStatic* swatch(int slot) const;
    scl::IButton* colorButton(int slot) const;
    scl::IStatic* label(int slot) const;

private:
    static uint32_t& slotColor(cc::CTableHotKeys& hotKeys, int slot);
    void paint(int slot, uint32_t color);

    std::array<std::unique_ptr<scl::ICheckBox>, 3> m_boxes;
    std::array<std::unique_ptr<scl::IStatic>, 3> m_labels;
    std::array<std::unique_ptr<scl::IStatic>, 3> m_swatches;
    std::array<std::unique_ptr<scl::IButton>, 3> m_buttons;
};

} // namespace Poker::forms
