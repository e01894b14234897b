#pragma once

#include "serializer/cholder.h"

#include <cstddef>

namespace Poker
{

// One field of one message type: its name (the key within the type), its description, the name of
// its protocol type and the making of value holders. Names and texts are not owned: they are the
// constant texts of the protocol definition. Owned and deleted by its message type.
class CFieldDescriptor
{
public:
    CFieldDescriptor(const char* name, const char* description);
    CFieldDescriptor(const CFieldDescriptor&) = delete;
    CFieldDescriptor& operator=(const CFieldDescriptor&) = delete;
    virtual ~CFieldDescriptor() = default;

    virtual const char* typeName() const = 0;
    // A new, unset holder; the caller owns it.
    virtual CHolder* createHolder() const = 0;

    // Building a holder in storage the caller provides (a message keeps all its holders in one
    // block): the storage takes holderSize() bytes aligned to holderAlign().
    virtual std::size_t holderSize() const = 0;
    virtual std::size_t holderAlign() const = 0;
    virtual CHolder* constructHolder(void* storage) const = 0;

    // Whether the holders built here write exactly size() bytes by construction (the plain value
    // holders): a message of such fields only is framed without measuring it first. A descriptor
    // that builds another holder class than its base says must answer for that class.
    virtual bool holderWritesItsSize() const { return false; }
    // Whether a holder's destructor has work to do; a message skips those that have none.
    virtual bool holderNeedsDestroy() const { return true; }

    // The holder classes a message builds and destroys in line, without a virtual call. A
    // descriptor says text or password only when its holders are of exactly that class.
    enum class EHolderKind
    {
        other,
        text,     // CVHolder<lum::base::CStringUtf8>
        password, // CPasswordStringHolder
    };
    virtual EHolderKind holderKind() const { return EHolderKind::other; }

    const char* name() const { return m_name; }
    const char* description() const { return m_description; }

protected:
    const char* m_name;
    const char* m_description;
};

} // namespace Poker
