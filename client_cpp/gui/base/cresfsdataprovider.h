#pragma once

#include "gui/base/iresdataprovider.h"

namespace Poker::gui
{

// A provider over a folder of the file system. A full path that leaves the content folder
// (after "." and ".." are resolved and links followed) counts as missing; before a content
// folder is known, the provider's own root is the limit.
class CResFSDataProvider : public IResDataProvider
{
public:
    CResFSDataProvider() = default;

    void setRootPath(const lum::base::CStringUtf8& folder) override { m_root = folder; }
    const lum::base::CStringUtf8& rootPath() const override { return m_root; }
    lum::base::CStringUtf8 makePath(const lum::base::CStringUtf8& name) const override;
    int32_t resourceSize(const lum::base::CStringUtf8& name) const override { return fileResourceSize(name); }
    bool readResource(const lum::base::CStringUtf8& name, char* buffer, int64_t length) const override
    {
        return fileReadResource(name, buffer, length);
    }
    bool loadImage(const lum::base::CStringUtf8& name, scl::CImage& image) const override
    {
        return fileLoadImage(name, image);
    }
    bool imageSize(const lum::base::CStringUtf8& name, scl::CSize& size) const override
    {
        return fileImageSize(name, size);
    }

    // "a/" + "/b" gives "a//b"; "" + "x" gives "x"; "a" + "" gives "a/".
    static lum::base::CStringUtf8 joinPath(const lum::base::CStringUtf8& first,
                                           const lum::base::CStringUtf8& second);

    // Existence of anything (files), of a folder (dirs) at a full path; answers are cached
    // while caching is on, negative ones too.
    static bool fileExists(const lum::base::CStringUtf8& path);
    static bool dirExists(const lum::base::CStringUtf8& path);
    // Nested switch: caching is on while the "on" calls outnumber the "off" calls. Both
    // caches are emptied whenever the on-state flips.
    static void setCacheEnabled(bool enable);
    static bool isCacheEnabled();
    static void clearCaches();

    // The folder every provider stays inside; empty until the skins are first loaded.
    static void setContentFolder(const lum::base::CStringUtf8& folder);
    static lum::base::CStringUtf8 contentFolder();

protected:
    // The folder's answers for exactly this name; the language-variant provider builds
    // on them.
    virtual int32_t fileResourceSize(const lum::base::CStringUtf8& name) const;
    virtual bool fileReadResource(const lum::base::CStringUtf8& name, char* buffer, int64_t length) const;
    virtual bool fileLoadImage(const lum::base::CStringUtf8& name, scl::CImage& image) const;
    virtual bool fileImageSize(const lum::base::CStringUtf8& name, scl::CSize& size) const;

    // False (and a log line) when the full path lies outside the allowed folder.
    bool isInside(const lum::base::CStringUtf8& fullPath) const;

private:
    lum::base::CStringUtf8 m_root;
};

} // namespace Poker::gui
