#pragma once

#include "clientcore/media/csoundprovider.h"

namespace Poker::gui
{

class CResLoader;

// The sound scheme of a skin's resource description ("/sounds").
class CResSoundScheme : public cc::ISoundScheme
{
public:
    explicit CResSoundScheme(const CResLoader& loader) : m_loader(loader) {}

    bool hasSounds() const override;
    // The element's folder with source overrides when the file is there, else without.
    std::optional<lum::base::CStringUtf8> soundFile(const lum::base::CStringUtf8& path) const override;

private:
    const CResLoader& m_loader;
};

} // namespace Poker::gui
