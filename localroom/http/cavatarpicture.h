#pragma once

#include <string>

namespace localroom
{

// An uploaded avatar as the room keeps it: the PNG or JPEG picture read whole, scaled down with its
// proportions kept to fit kMostSide by kMostSide (the largest picture the avatar manager sends) and
// written as PNG, which the client reads under the avatar's ".png" name. A picture that fits keeps
// its size.
class CAvatarPicture
{
public:
    static constexpr int kMostSide = 640;
    // Pictures with more pixels than this are not decoded (a few bytes can announce a huge one).
    static constexpr long long kMostPixels = 50LL * 1000 * 1000;

    enum EOutcome
    {
        Made,
        NotAPicture, // no PNG or JPEG, or one that does not decode
        TooLarge,    // past kMostPixels
    };

    // Reads the picture in the file; on Made, png holds the avatar's PNG bytes.
    static EOutcome fromFile(const std::string& file, std::string& png);
    // The size a picture of width by height is kept at.
    static void fittedSize(int width, int height, int& fittedWidth, int& fittedHeight);
};

} // namespace localroom
