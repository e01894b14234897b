#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::scl
{
class IBanner;
class IForm;
} // namespace Poker::scl

namespace Poker::gui
{

class CResLoader;

// Owns up to two web banners of a window and loads them from the skin. The object that
// derives from it is also the IWindow that shows them.
class CBannerContainer
{
public:
    CBannerContainer() = default;
    virtual ~CBannerContainer();
    CBannerContainer(const CBannerContainer&) = delete;
    CBannerContainer& operator=(const CBannerContainer&) = delete;

    // Loads the banner from the node into the form's window; a node the skin lacks leaves
    // it unloaded (no window).
    virtual void loadBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& skinPath,
                            scl::IBanner* banner);
    // A new banner for the container's own back end replaces the previous one and is loaded.
    virtual void createBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& skinPath);
    virtual void createSecondBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& skinPath);

    scl::IBanner* banner() const { return m_banner; }
    scl::IBanner* secondBanner() const { return m_secondBanner; }

protected:
    // The loader of the current client skin.
    virtual CResLoader& bannerResLoader() const = 0;
    // A banner of the windowing subsystem.
    virtual scl::IBanner* newBanner(int subsystem);

private:
    void replace(scl::IBanner*& slot, scl::IForm* form, int controlId,
                 const lum::base::CStringUtf8& skinPath);

    scl::IBanner* m_banner = nullptr;
    scl::IBanner* m_secondBanner = nullptr;
};

} // namespace Poker::gui
