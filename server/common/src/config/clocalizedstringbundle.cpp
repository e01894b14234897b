#include "config/clocalizedstringbundle.h"

#include "lum/system/cmutexguard.h"

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace Poker
{

CLocalizedStringBundle::CLocalizedStringBundle() = default;

CLocalizedStringBundle& CLocalizedStringBundle::instance()
{
    static CLocalizedStringBundle bundle;
    return bundle;
}

CStringUtf8 CLocalizedStringBundle::instanceGetText(const CStringUtf8& key)
{
    return instance().getText(key);
}

CStringUtf8 CLocalizedStringBundle::getText(const CStringUtf8& key) const
{
    CMutexGuard guard(m_mutex);
    return m_bundle.findText(key, m_suffix);
}

CStringUtf8 CLocalizedStringBundle::getTextIn(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    CMutexGuard guard(m_mutex);
    return m_bundle.findText(key, suffix);
}

bool CLocalizedStringBundle::hasKey(const CStringUtf8& key) const
{
    CMutexGuard guard(m_mutex);
    return m_bundle.hasText(key, m_suffix);
}

CStringUtf8 CLocalizedStringBundle::suffix() const
{
    CMutexGuard guard(m_mutex);
    return m_suffix;
}

void CLocalizedStringBundle::setSuffix(const CStringUtf8& suffix)
{
    CMutexGuard guard(m_mutex);
    m_suffix = suffix;
}

void CLocalizedStringBundle::load(const CStringUtf8& path)
{
    CMutexGuard guard(m_mutex);
    m_bundle.loadFile(path);
}

void CLocalizedStringBundle::loadLines(const std::vector<CStringUtf8>& lines)
{
    CMutexGuard guard(m_mutex);
    m_bundle.loadLines(lines);
}

CStringBundle CLocalizedStringBundle::bundle() const
{
    CMutexGuard guard(m_mutex);
    return m_bundle;
}

uint32_t CLocalizedStringBundle::checksum() const
{
    CMutexGuard guard(m_mutex);
    return m_bundle.checksum();
}

} // namespace Poker
