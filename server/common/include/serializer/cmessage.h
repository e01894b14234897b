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
#include <string>
#include <type_traits>
#include <utility>

namespace Poker
{

// A field of a message type resolved once: its position and the value type it holds. Kept by
// callers that set or get the field of many messages of the type.
template <class T> class CFieldHandle
{
public:
    CFieldHandle(const CMessageType& type, std::size_t index, const char* name)
        : m_type(&type), m_index(index), m_name(name)
    {
    }
    const CMessageType& type() const { return *m_type; }
    std::size_t index() const { return m_index; }
    const char* name() const { return m_name; }

private:
    const CMessageType* m_type;
    std::size_t m_index;
    const char* m_name;
};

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

    // A message and its holders in one allocation.
    static std::unique_ptr<CMessage> create(const CMessageType& type, IMessageSession* session,
                                            std::uint32_t messageId);
    // Frees either allocation, the message's own or the one create() made.
    static void operator delete(void* p) { ::operator delete(p); }

    // The whole body through a byte cursor; the same bytes as write.
    void writeBytes(CByteWriter& out) const;
    // Appends the whole body to out.
    void writeTo(std::string& out) const;
    // The body after its type id through a byte cursor, over the fields in place: a message can
    // be read again and again from bodies of its type. Fails as read does.
    void readBytes(CByteReader& in);

    // The whole body.
    void write(std::ostream& os) const override;
    // The body after its type id, which the registry has already consumed. Fails with
    // lum::base::ELogicError when the data ends inside a field.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    lum::base::CStringUtf8 toShortString() const { return toShortString(size()); }
    // The same with the size the caller has already taken (size()).
    lum::base::CStringUtf8 toShortString(std::uint64_t size) const;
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
    template <class H> H& holder(const char* name) { return holderAs<H>(field(name), name); }
    template <class H> const H& holder(const char* name) const
    {
        return holderAs<H>(const_cast<CMessage*>(this)->field(name), name);
    }

    // A handle of the field of the type that holds T; fails as field() and holder() do. A handle
    // serves messages of its own type only (another fails with lum::base::ELogicError).
    template <class T> static CFieldHandle<T> handle(const CMessageType& type, const char* name)
    {
        const std::size_t index = static_cast<std::size_t>(type.fieldIndex(name));
        const std::unique_ptr<CHolder> probe(type.field(index).createHolder());
        if (probe->valueTag() != valueTagOf<T>())
            throwWrongHolder(name);
        return CFieldHandle<T>(type, index, name);
    }
    template <class T> void set(const CFieldHandle<T>& f, const T& value)
    {
        holderAs<CVHolder<T>>(*m_holders[checked(f.type(), f.index())], f.name()).set(value);
    }
    template <class T> const T& get(const CFieldHandle<T>& f) const
    {
        return holderAs<CVHolder<T>>(*m_holders[checked(f.type(), f.index())], f.name()).value();
    }

    // Typed access. T is the held type: unsigned int, int, long long, double, bool,
    // lum::base::CStringUtf8 (also for password fields) or a record class for object fields.
    template <class T> void set(const char* name, const T& value) { holder<ValueHolder<T>>(name).set(value); }
    void set(const char* name, const char* text)
    {
        holder<CVHolder<lum::base::CStringUtf8>>(name).setText(text);
    }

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

    template <class H> struct IsValueHolder : std::false_type
    {
    };
    template <class T> struct IsValueHolder<CVHolder<T>> : std::true_type
    {
    };

    // Holders of plain values are told by their value tag, the others by dynamic_cast.
    template <class H> static H& holderAs(CHolder& h, const char* name)
    {
        if constexpr (IsValueHolder<H>::value)
        {
            if (h.valueTag() != valueTagOf<typename H::ValueType>())
                throwWrongHolder(name);
            return static_cast<H&>(h);
        }
        else
        {
            H* typed = dynamic_cast<H*>(&h);
            if (typed == nullptr)
                throwWrongHolder(name);
            return *typed;
        }
    }
    std::size_t checked(const CMessageType& type, std::size_t index) const;

    CMessage(const CMessageType& type, IMessageSession* session, std::uint32_t messageId, void* block);

    const CMessageType* m_type;
    IMessageSession* m_session;
    std::uint32_t m_messageId;
    void* m_block = nullptr;
    bool m_ownsBlock = true;
    CHolder** m_holders = nullptr;
};

} // namespace Poker
