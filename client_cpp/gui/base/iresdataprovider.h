#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::scl
{
class CImage;
struct CSize;
} // namespace Poker::scl

namespace Poker::gui
{

// Access to the files of one skin folder by names relative to its root.
class IResDataProvider
{
public:
    virtual ~IResDataProvider() = default;

    virtual void setRootPath(const lum::base::CStringUtf8& folder) = 0;
    virtual const lum::base::CStringUtf8& rootPath() const = 0;
    // The root joined with the name.
    virtual lum::base::CStringUtf8 makePath(const lum::base::CStringUtf8& name) const = 0;
    // Size in bytes; -1 when the file is missing, empty or larger than 2^31 - 1 bytes.
    virtual int32_t resourceSize(const lum::base::CStringUtf8& name) const = 0;
    // Reads the whole file into the buffer of `length` bytes; false when it does not open,
    // does not fit or is read short. Nothing is written past `length`.
    virtual bool readResource(const lum::base::CStringUtf8& name, char* buffer, int64_t length) const = 0;
    // False when the file is missing; else whether it loaded.
    virtual bool loadImage(const lum::base::CStringUtf8& name, scl::CImage& image) const = 0;
    // The pixel size (0x0 when missing); true when both sides are positive.
    virtual bool imageSize(const lum::base::CStringUtf8& name, scl::CSize& size) const = 0;
};

} // namespace Poker::gui
