/*
 * Keeps the pictures and names of player levels: load() cuts the picture strip, loadTexts()
 * collects the names, and the two getters pick from them. The two halves are independent, so names
 * work without pictures and the reverse.
 */
#include "gui/base/cplayerrating.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"

#include <algorithm>

namespace Poker::gui
{

using lum::base::CStringUtf8;

CPlayerRating::CPlayerRating() = default;
CPlayerRating::~CPlayerRating() = default;

bool CPlayerRating::load(const CResLoader& loader, const CStringUtf8& path)
{
    return loader.loadImageMatrix(path, m_images, "imgm", CStringUtf8());
}

bool CPlayerRating::isValid() const
{
    return !m_images.isEmpty() && m_images.rows() > 0 && m_images.cols() > 0;
}

scl::CImage CPlayerRating::getImage(int rating, int subRating) const
{
    if (!isValid() || rating < 1)
        return scl::CImage();
    // Ratings start at 1, cells at 0. With 5 columns and no sub-rating, rating 7 gives r = 6, so
    // column 1 of row 1; a rating past the strip stays in the last row.
    const int r = rating - 1;
    const int rows = m_images.rows();
    const int cols = m_images.cols();
    int row = 0;
    int col = 0;
    if (subRating < 0)
    {
        col = r % cols;
        row = std::min(r / cols, rows - 1);
    }
    else
    {
        row = std::min(r, rows - 1);
        col = std::min(subRating, cols - 1);
    }
    return m_images.cell(col, row);
}

void CPlayerRating::loadTexts(const CSkinLS& texts)
{
    m_names.clear();
    // An empty name at index 0 lets the rating itself serve as the index.
    m_names.emplace_back();
    for (int i = 1;; ++i)
    {
        const CStringUtf8 key = "common-value.rating_" + CStringUtf8::fromInt32(i);
        if (!texts.hasText(key))
            break;
        m_names.push_back(texts.getText(key));
    }
}

CStringUtf8 CPlayerRating::ratingText(int rating, int subRating, const CSkinLS* texts) const
{
    const CStringUtf8 name =
        rating >= 0 && size_t(rating) < m_names.size() ? m_names[size_t(rating)] : CStringUtf8();
    if (texts != nullptr && subRating >= 0)
    {
        const CStringUtf8 key = "common-value.subrating_" + CStringUtf8::fromInt32(subRating);
        if (texts->hasText(key))
        {
            const std::string format = texts->getText(key).c_str();
            std::string out;
            // The first "%1" takes the name; a text without it is returned as it stands.
            const size_t at = format.find("%1");
            out = at == std::string::npos ? format
                                          : format.substr(0, at) + name.c_str() + format.substr(at + 2);
            return CStringUtf8(out);
        }
    }
    return name;
}

} // namespace Poker::gui
