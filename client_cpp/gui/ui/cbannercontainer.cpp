/*
 * Creates, swaps and frees the banners of a window. Both create calls go through one replacement
 * step, which gets the object from the virtual newBanner and hands it to the virtual loadBanner,
 * so a derived class can change either part.
 */
#include "gui/ui/cbannercontainer.h"

#include "gui/base/cresloader.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

namespace Poker::gui
{

using lum::base::CStringUtf8;

CBannerContainer::~CBannerContainer()
{
    delete m_secondBanner;
    delete m_banner;
}

void CBannerContainer::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath,
                                  scl::IBanner* banner)
{
    CResLoader& loader = bannerResLoader();
    // When replace calls this, the banner already sits in its slot, so returning here leaves it
    // owned but not loaded.
    if (!banner || !loader.hasNode(skinPath))
        return;
    loader.loadBanner(dynamic_cast<scl::IWindow*>(form), controlId, skinPath, 0, *banner);
}

scl::IBanner* CBannerContainer::newBanner(int subsystem)
{
    return scl::IBanner::createInstance(subsystem);
}

void CBannerContainer::replace(scl::IBanner*& slot, scl::IForm* form, int controlId,
                               const CStringUtf8& skinPath)
{
    // A cross cast to the other base of the derived object; without a window the subsystem is 0.
    const auto* window = dynamic_cast<const scl::IWindow*>(this);
    scl::IBanner* created = newBanner(window ? window->subsystem() : 0);
    // The old banner goes only after the new one exists, so a throw from newBanner leaves the slot
    // intact. The slot is filled before loading, so a throw there leaks nothing.
    delete slot;
    slot = created;
    loadBanner(form, controlId, skinPath, created);
}

void CBannerContainer::createBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath)
{
    replace(m_banner, form, controlId, skinPath);
}

void CBannerContainer::createSecondBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath)
{
    replace(m_secondBanner, form, controlId, skinPath);
}

} // namespace Poker::gui
