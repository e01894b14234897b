#pragma once

#include "lum/base/cstringutf8.h"

#include <memory>

namespace lum::base::system
{

// Walks the entries of a directory ("." and ".." included) in the order the
// system returns them. The name is empty at the end and when the directory
// cannot be opened; copies share the directory handle.
class CDirectoryIterator
{
public:
    // The end iterator.
    CDirectoryIterator() = default;
    // Opens the directory ("." when the path is empty) and reads the first entry.
    explicit CDirectoryIterator(const lum::base::CStringUtf8& directory);

    const lum::base::CStringUtf8& name() const { return m_name; }
    bool atEnd() const { return m_name.empty(); }
    void next();
    CDirectoryIterator& operator++()
    {
        next();
        return *this;
    }

    bool operator==(const CDirectoryIterator& other) const { return m_name == other.m_name; }
    bool operator!=(const CDirectoryIterator& other) const { return !(*this == other); }

private:
    struct Handle;

    lum::base::CStringUtf8 m_name;
    std::shared_ptr<Handle> m_handle;
};

} // namespace lum::base::system
