// Panels placed inside another window from their own skin node.
#include "gui/base/cresloader.h"
#include "gui/base/resloaderelements.h"

#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/xml/cxmlelem.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

// Flag bit for loadControl: when it is set, the panel keeps the x and y read from its "pos" entry.
// Without it they are zeroed, unless the parent is itself a form.
constexpr unsigned kPanelKeepPoint = 0x80000000u;

// Puts the loader's scaling pair back when the load leaves, however it leaves.
class CScalingPairGuard
{
public:
    explicit CScalingPairGuard(CResLoader& loader)
        : m_loader(loader), m_design(loader.designSize()), m_target(loader.targetSize())
    {
    }
    ~CScalingPairGuard() { restore(); }
    CScalingPairGuard(const CScalingPairGuard&) = delete;
    CScalingPairGuard& operator=(const CScalingPairGuard&) = delete;
    // Leaves the guard armed, so it may be called several times; each call writes back the pair
    // captured at construction, and the destructor does so once more.
    void restore() { m_loader.setScaling(m_design, m_target); }

private:
    CResLoader& m_loader;
    scl::CSize m_design;
    scl::CSize m_target;
};

// "left" 1, "center" 3, "right" 2; "top" 4, "middle" 12, "bottom" 8.
constexpr int kHorizontalAnchors[3] = {1, 3, 2};
// Horizontal values use bits 1 and 2, vertical ones bits 4 and 8, so one of each can be combined
// with OR: "right" with "bottom" gives 2 | 8 = 10.
constexpr int kVerticalAnchors[3] = {4, 12, 8};

} // namespace

void CResLoader::loadControl(scl::IWindow* parent, int ctrlId, unsigned flags, IPokerPanel* panel)
{
    SCL_ASSERT(panel != nullptr);
    IPokerDialog* dialog = scl::sclCast<IPokerDialog>(panel);
    scl::IWindow* window = scl::WIN(panel);
    scl::IForm* form = scl::sclCast<scl::IForm>(panel);

    const CStringUtf8 path = dialog->skinPath();
    CScalingPairGuard guard(*this);
    const CXmlElem node = getNode(path);

    scl::CPosition position;
    const bool hasPos = getPosition(path, position, "pos");
    scl::CScaling rule;
    loadResizeRule(path, rule, "resize");

    scl::CSize original = position.size();
    // The position was read under the active scaling, so it is read again with scaling reset to
    // get the size in design units. The caller's pair must be back before the reload step below
    // builds its context from it.
    if (isScaled() && hasPos)
    {
        resetScaling();
        scl::CPosition unscaled;
        getPosition(path, unscaled, "pos");
        original = unscaled.size();
        if (!unscaled.fixedWidth || !unscaled.fixedHeight)
        {
            // A side the position gives is kept; a missing one comes from the image.
            if (!unscaled.fixedWidth)
                original.width = 0;
            if (!unscaled.fixedHeight)
                original.height = 0;
            const CStringUtf8 imagePath = path + "/img";
            scl::CSize natural;
            if (hasNode(imagePath) && getImageNaturalSize(getNode(imagePath), natural))
            {
                if (!unscaled.fixedWidth)
                    original.width = natural.width;
                if (!unscaled.fixedHeight)
                    original.height = natural.height;
            }
        }
        guard.restore();
    }

    // Both states have to be taken before destroyWindow, which loses them.
    const bool existed = window->isWindow();
    const bool wasShown = existed && !window->isHidden();

    // On a reload, createPanel runs under a pair describing this panel alone: its unscaled size as
    // design, its current size as target. A panel 200 wide whose "pos" fixes the width at 300 gets
    // 200 to 300. An unusable size falls back to the one stored in the dialog.
    if (existed && isScaled())
    {
        const scl::CScalingContext context(designSize(), targetSize(), rule);
        if (original.width < 1 || original.height < 1)
            original = dialog->originalSize();
        scl::CSize scaled(position.fixedWidth ? position.width : context.scaleX(original.width),
                          position.fixedHeight ? position.height : context.scaleY(original.height));
        setScaling(original, scaled);
    }

    if (!isTabStop(path))
        flags |= resloader::kNoTabStop;

    if (existed)
        window->destroyWindow();
    form->createPanel(parent);
    // The guard's destructor still restores the scaling pair on this exit.
    if (!window->isWindow())
        return;

    window->setCtrlID(ctrlId);

    panel->setScaling(rule);
    scl::CScaling altRule;
    if (loadResizeRule(path, altRule, "resize-alt"))
        panel->setAltScaling(altRule);

    if (form->backgroundImage().isEmpty())
        form->setDesignSize(position.size());

    int h = 0;
    int v = 0;
    const bool hasH = parseHAlign(node, "h-anchor", h);
    if (parseVAlign(node, "v-anchor", v))
        panel->setAnimationKind((hasH ? kHorizontalAnchors[h] : 0) | kVerticalAnchors[v]);
    else if (hasH)
        panel->setAnimationKind(kHorizontalAnchors[h]);

    // Ends the panel's own pair, so placement and postLoad run under the caller's scaling.
    guard.restore();

    if ((flags & resloader::kHidden) != 0 || !isVisible(path))
        window->showWindowImmediately(false);
    if ((flags & resloader::kNoTabStop) != 0)
        window->setTabStop(false);

    if (!position.fixedWidth)
        position.width = form->backgroundWidth();
    if (!position.fixedHeight)
        position.height = form->backgroundHeight();
    if ((flags & kPanelKeepPoint) == 0 && dynamic_cast<scl::IForm*>(parent) == nullptr)
    {
        position.x = 0;
        position.y = 0;
    }
    panel->setPosition(position);

    // A usable stored size is never overwritten, so later reloads can fall back on it.
    const scl::CSize stored = dialog->originalSize();
    if (stored.width < 1 || stored.height < 1)
        dialog->setOriginalSize(original);

    panel->postLoad();

    // A reload keeps the earlier visibility, overriding the hidden flag and the skin. The window
    // is checked again because postLoad runs in between.
    if (existed && window->isWindow() && !window->isHidden() != wasShown)
        window->showWindowImmediately(wasShown);
}

} // namespace Poker::gui
