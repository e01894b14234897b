#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"

#include <vector>

namespace Poker::gui
{

class CResLoader;
class CSkinLS;

// Rating images (one strip cell per level) and the level names from the skin's texts.
class CPlayerRating
{
public:
    CPlayerRating();
    ~CPlayerRating();

    // The "imgm" strip of the element at the path.
    bool load(const CResLoader& loader, const lum::base::CStringUtf8& path);
    bool isValid() const;
    // Ratings from 1 run through the strip row by row; with a sub-rating >= 0, row is the
    // rating and column the sub-rating. A rating below 1 gives an empty image.
    scl::CImage getImage(int rating, int subRating) const;
    // Names "common-value.rating_1", "_2", ... up to the first missing key; index 0 is empty.
    void loadTexts(const CSkinLS& texts);
    lum::base::CStringUtf8 ratingText(int rating, int subRating, const CSkinLS* texts) const;

    const scl::CImageMatrix& images() const { return m_images; }
    const std::vector<lum::base::CStringUtf8>& names() const { return m_names; }

private:
    scl::CImageMatrix m_images;
    std::vector<lum::base::CStringUtf8> m_names;
};

} // namespace Poker::gui
