#include "lum/system/cdirectoryiterator.h"

#include "lum/base/eexception.h"

#include <dirent.h>

namespace lum::base::system
{

struct CDirectoryIterator::Handle
{
    explicit Handle(DIR* d) : dir(d) {}
    ~Handle()
    {
        if (dir != nullptr)
            closedir(dir);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    DIR* dir;
};

CDirectoryIterator::CDirectoryIterator(const lum::base::CStringUtf8& directory)
{
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr)
        return;
    m_handle = std::make_shared<Handle>(dir);
    next();
}

void CDirectoryIterator::next()
{
    m_name = lum::base::CStringUtf8();
    if (!m_handle)
        return;
    for (;;)
    {
        dirent* entry = readdir(m_handle->dir);
        if (entry == nullptr)
        {
            m_handle.reset();
            return;
        }
        try
        {
            m_name = lum::base::CStringUtf8(entry->d_name);
            return;
        }
        catch (const lum::base::EException&)
        {
            // A name that is not UTF-8 cannot be handled as text: skip it.
        }
    }
}

} // namespace lum::base::system
