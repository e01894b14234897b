#pragma once

#include "serializer/cmessagetype.h"
#include "serializer/cselfholder.h"
#include "serializer/cvecholder.h"
#include "serializer/cvholder.h"
#include "serializer/imessagesession.h"
#include "serializer/iserializable.h"

#include "lum/base/eexception.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Poker
{

// One message: its type, an optional session, a message id and one holder per field of the type.
// Body on the wire: 2-byte type id, 4-byte message id, then every field in order (set or not).
class CMessage : public ISerializable
{
public:
    CMessage(const CMessageType& type, IMessageSession* session);
    CMessage(const CMessageType& type, IMessageSession* session, std::uint32_t messageId);
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;
    ~CMessage() override;

    // The whole body.
    void write(std::ostream& os) const override;
    // The body after its type id, which the registry has already consumed. Fails with
    // lum::base::ELogicError when the data ends inside a field.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    lum::base::CStringUtf8 toShortString() const;
    // An independent copy with the same type, session and message id; all its fields are set.
    std::unique_ptr<CMessage> clone() const;

    const CMessageType& type() const { return *m_type; }
    int typeId() const { return m_type->id(); }
    std::uint32_t messageId() const { return m_messageId; }
    void setMessageId(std::uint32_t id) { m_messageId = id; }
    IMessageSession* session() const { return m_session; }

    std::size_t fieldCount() const { return m_type->fieldCount(); }
    CHolder& fieldAt(std::size_t index) { return *m_holders[index]; }
    const CHolder& fieldAt(std::size_t index) const { return *m_holders[index]; }

    // The holder of a field; unknown names fail with "ERROR: unknown field: <type>.<name>".
    CHolder& field(const char* name) { return *m_holders[m_type->fieldIndex(name)]; }
    const CHolder& field(const char* name) const { return *m_holders[m_type->fieldIndex(name)]; }
    bool isSet(const char* name) const { return field(name).isSet(); }

    // The holder of a field as holder class H; another class fails with "Wrong holder type:<name>".
    template <class H> H& holder(const char* name)
    {
        H* h = dynamic_cast<H*>(&field(name));
        if (h == nullptr)
            throwWrongHolder(name);
        return *h;
    }
    template <class H> const H& holder(const char* name) const
    {
        const H* h = dynamic_cast<const H*>(&field(name));
        if (h == nullptr)
            throwWrongHolder(name);
        return *h;
    }

    // Typed access. T is the held type: unsigned int, int, long long, double, bool,
    // lum::base::CStringUtf8 (also for password fields) or a record class for object fields.
    template <class T> void set(const char* name, const T& value) { holder<ValueHolder<T>>(name).set(value); }
    void set(const char* name, const char* text) { set(name, lum::base::CStringUtf8(text)); }

    template <class T> const T& get(const char* name) const { return holder<ValueHolder<T>>(name).value(); }

    // Vector and list fields: appending elements and walking them.
    template <class T> void append(const char* name, const T& value)
    {
        holder<CVecHolderBase<T>>(name).append(value);
    }
    template <class T> CVecHolderBase<T>& elements(const char* name)
    {
        return holder<CVecHolderBase<T>>(name);
    }
    template <class T> const CVecHolderBase<T>& elements(const char* name) const
    {
        return holder<CVecHolderBase<T>>(name);
    }

private:
    template <class T>
    using ValueHolder = std::conditional_t<std::is_base_of_v<ISerializable, T>, CSelfHolder<T>, CVHolder<T>>;

    [[noreturn]] static void throwWrongHolder(const char* name);

    const CMessageType* m_type;
    IMessageSession* m_session;
    std::uint32_t m_messageId;
    void* m_block = nullptr;
    CHolder** m_holders = nullptr;
};

} // namespace Poker
