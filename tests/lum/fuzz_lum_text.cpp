// Feeds arbitrary bytes to every entry point of the text core that takes outside
// input. Only the library's own exceptions may come out; invariants are checked.
#include "lum/base/base64.h"
#include "lum/base/conversions.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lum::base;

namespace
{

// Aborts instead of throwing, so a broken invariant inside guarded() cannot be swallowed by its
// catch and still stops the fuzzer.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Nested calls keep one rejected operation from skipping the checks after it. Exceptions not
// derived from EException pass through.
template <typename Fn> void guarded(Fn fn)
{
    try
    {
        fn();
    }
    catch (const EException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text(bytes.c_str()); // up to the first NUL

    guarded(
        [&]
        {
            CStringUtf8 s;
            s.assign(bytes.data(), bytes.size());
            check(s.size() == bytes.size());
            check(std::memcmp(s.c_str(), bytes.data(), bytes.size()) == 0);
            // An embedded NUL is kept but makes the string invalid: for "a", NUL, "b" the size is
            // 3, text has 1 byte, and isValid() must be false.
            check(s.isValid() == (text.size() == bytes.size()));
        });

    guarded(
        [&]
        {
            const CStringUtf8 s(text.c_str());
            check(CStringUtf8::isValidUtf8(text.c_str()));
            check(s.isValid());
            const size_t half = text.size() / 2;
            guarded(
                [&]
                {
                    // The separator is the first 0 to 3 bytes of the text. The cut may split a
                    // multi-byte character, which makes the constructor throw, hence the inner
                    // guard.
                    const CStringUtf8 sep(text.substr(0, half % 4).c_str());
                    const auto parts = s.split(sep);
                    size_t total = 0;
                    for (const auto& p : parts)
                        total += p.size();
                    // Parts do not contain the separators, so together they can't exceed the
                    // source.
                    check(total <= s.size());
                });
            guarded([&] { check(s.find(CStringUtf8(text.substr(half).c_str())) <= s.end()); });
            check(s.trimmed().size() <= s.size());
            check(s.toLower().length() == s.length()); // overlong forms are re-encoded short
            check(s.toUpper().length() == s.length());
            // length() counts characters while size() counts bytes, so these limits hold for
            // multi-byte text too.
            check(s.mid(1, 3).length() <= 3);
            check(s.right(2).length() <= 2);
            check(s.xmlEscaped().size() >= s.size());
            (void)s.hash();
            check(CStringUtf8(s.toUcs4().c_str()).length() <= s.length()); // an overlong NUL ends the copy
            guarded([&] { check(CStringUtf8(s.toUtf16().c_str()).length() <= s.length()); });
            guarded([&] { (void)formatPlaceholders(s, CStringUtf8("a"), 1, 2.5); });
            guarded([&] { (void)s.toInt32(0); });
            guarded([&] { (void)s.toInt64(16); });
            guarded([&] { (void)s.toUInt32(36); });
            guarded([&] { (void)s.toUInt64(10); });
            guarded([&] { (void)s.toDouble(); });
            // The 19 is the width of a form such as "2026-03-10 12:00:00".
            guarded([&] { check(formatDateTime(parseDateTime(s)).size() == 19); });
            guarded([&] { (void)addSecondsToDateTime(s, 86400); });
            guarded([&] { (void)timeDiff(s, nullDateTime()); });
        });

    guarded(
        [&]
        {
            // Unchecked bytes must never make the stepping operations loop or overrun.
            CStringUtf8 raw;
            raw += text.c_str();
            (void)raw.length();
            (void)raw.mid(2, 5);
            (void)raw.isAscii();
        });

    guarded(
        [&]
        {
            // An odd last byte is dropped: 5 bytes give 2 units. Copying with memcpy avoids
            // reading the input through a misaligned pointer.
            std::u16string units(size / 2, u'\0');
            std::memcpy(units.data(), data, units.size() * 2);
            // Reads up to the first zero unit. Units that form no valid text may throw, but a
            // string that does get built must be valid.
            CStringUtf8 s(units.c_str());
            check(s.isValid());
        });

    // Not guarded, so decoding must accept arbitrary bytes without throwing.
    const std::string decoded = base64Decode(bytes);
    check(decoded.size() <= bytes.size());
    check(base64Decode(base64Encode(bytes)) == bytes);
    return 0;
}
