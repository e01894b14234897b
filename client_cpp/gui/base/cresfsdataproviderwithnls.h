#pragma once

#include "gui/base/cresfsdataprovider.h"

namespace Poker::gui
{

// A folder provider that tries the language variant of every name first ("btn.ru.png"
// before "btn.png"), the language being the process-wide string bundle's suffix.
class CResFSDataProviderWithNLS : public CResFSDataProvider
{
public:
    int32_t resourceSize(const lum::base::CStringUtf8& name) const override;
    bool readResource(const lum::base::CStringUtf8& name, char* buffer, int64_t length) const override;
    bool loadImage(const lum::base::CStringUtf8& name, scl::CImage& image) const override;
    bool imageSize(const lum::base::CStringUtf8& name, scl::CSize& size) const override;

    // The name's variant in the current language.
    static lum::base::CStringUtf8 localizedName(const lum::base::CStringUtf8& name);
};

} // namespace Poker::gui
