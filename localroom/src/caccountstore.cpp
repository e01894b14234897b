/*
 * Keeps login accounts in memory, indexed by login and by player id, and turns passwords and codes
 * into salted PBKDF2 texts that can be checked but not read back. load() fills both maps from the
 * file and save() writes them out; the methods that change an account do neither, they alter the
 * held entry and then call changed(), so a caller relying on the file must save. Look-ups go
 * through find(), which can bring in an account from the lookup callback and hold it even from
 * const methods. Login checks run either in one go through check(), or in two steps: secrets are
 * hashed elsewhere, then outcomeOf() or a method taking the checked hash applies the result if the
 * account still holds that hash.
 */
#include "caccountstore.h"

#include "cfileutils.h"

#include <algorithm>

#include <cstdlib>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace localroom
{

namespace
{

// The cost of new hashes only. Each stored hash carries its own count, so changing this leaves
// existing ones verifiable.
constexpr int kIterations = 60000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
const char* const kHeader = "# localroom accounts 2";

// Writes two lowercase digits a byte, high half first: 0xA7 becomes "a7". fromHex() accepts
// exactly this form.
std::string toHex(const unsigned char* bytes, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Reads pairs of digits, so "4f" gives 4, then 4 * 16 + 15 = 79. Uppercase digits are refused. An
// empty text succeeds with no bytes, so callers check the length themselves; after a false return,
// bytes may hold a partial result.
bool fromHex(const std::string& text, std::vector<unsigned char>& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j)
        {
            const char c = text[j];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= c - '0';
            else if (c >= 'a' && c <= 'f')
                value |= c - 'a' + 10;
            else
                return false;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

// Keeps empty fields, so the number of parts is the number of tabs plus one: "a\t\tb" gives three
// parts and an empty line gives one.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true)
    {
        const auto tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

// The out buffer must have room for kHashBytes. False means that OpenSSL could not derive the key,
// not that a secret was wrong.
bool derive(const std::string& secret, const unsigned char* salt, std::size_t saltLength, int iterations,
            unsigned char* out)
{
    return PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt,
                             static_cast<int>(saltLength), iterations, EVP_sha256(),
                             static_cast<int>(kHashBytes), out) == 1;
}

// Draws a new salt on each call, so hashing the same secret twice gives different texts and two
// stored hashes can't be compared to see whether their secrets are equal. The result is 117
// characters: 14 for the scheme and its "$", 6 for "60000$", 32 for the salt, one "$" and 64 for
// the hash.
std::string makeHash(const std::string& secret)
{
    unsigned char salt[kSaltBytes];
    unsigned char hash[kHashBytes];
    if (RAND_bytes(salt, sizeof(salt)) != 1 || !derive(secret, salt, sizeof(salt), kIterations, hash))
        throw std::runtime_error("accounts: cannot hash a secret");
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + toHex(salt, sizeof(salt)) + "$" +
           toHex(hash, sizeof(hash));
}

// Takes a stored hash apart and checks it without deriving anything, which makes it cheap enough
// to run on each line of the file. The outputs are meaningful only when it returns true, as some
// may be filled before a later part fails.
bool wellFormedHash(const std::string& stored, int& iterations, std::vector<unsigned char>& salt,
                    std::vector<unsigned char>& hash)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true)
    {
        const auto sep = stored.find('$', start);
        parts.push_back(stored.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256")
        return false;
    char* end = nullptr;
    const long count = std::strtol(parts[1].c_str(), &end, 10);
    // The bounds keep a damaged count from making the hash trivial or a single check extremely
    // long. They also ensure that the value fits the int below.
    if (end == parts[1].c_str() || *end != '\0' || count < 1000 || count > 10000000)
        return false;
    iterations = static_cast<int>(count);
    // The salt may have any length but zero; the hash must be exactly kHashBytes because matches()
    // compares that many bytes.
    return fromHex(parts[2], salt) && !salt.empty() && fromHex(parts[3], hash) && hash.size() == kHashBytes;
}

// Derives again with the salt and count from the stored text and compares the results. An empty or
// malformed stored text matches no secret, so a missing hash can't let a login through.
bool matches(const std::string& stored, const std::string& secret)
{
    int iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> expected;
    if (!wellFormedHash(stored, iterations, salt, expected))
        return false;
    unsigned char actual[kHashBytes];
    if (!derive(secret, salt.data(), salt.size(), iterations, actual))
        return false;
    // The comparison takes the same time wherever the bytes differ, unlike memcmp.
    return CRYPTO_memcmp(actual, expected.data(), kHashBytes) == 0;
}

} // namespace

// Reads nothing; the store stays empty until load(), put() or a lookup fills it.
CAccountStore::CAccountStore(const std::string& path) : m_path(path) {}

// The allowed characters exclude tab, newline and '#', which the account file uses as field
// separator, line end and comment mark. A login can thus be written without escaping.
bool CAccountStore::isValidLogin(const std::string& login)
{
    if (login.empty() || login.size() > 64)
        return false;
    for (char c : login)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '@' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::string CAccountStore::randomSecret(std::size_t length)
{
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Without the terminating null there are 56 characters, look-alikes such as l, I, O, 0 and 1
    // being left out. As 256 % 56 is 32, bytes from 224 up are drawn again and each character
    // stands for exactly four byte values.
    const std::size_t size = sizeof(alphabet) - 1;
    std::string secret;
    while (secret.size() < length)
    {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("accounts: no random bytes");
        // Rejection keeps the letters equally likely.
        if (byte < 256 - 256 % size)
            secret += alphabet[byte % size];
    }
    return secret;
}

// Parses into local maps and counters and takes them over only after the last line. If a line is
// malformed, the store is therefore left empty rather than half filled, whatever it held before.
void CAccountStore::load()
{
    m_accounts.clear();
    m_loginOf.clear();
    m_nextPlayerId = 1001;
    std::string text;
    if (!readTextFile(m_path, text))
        return;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::map<std::string, CAccount> accounts;
    std::uint32_t nextId = 1001;
    while (std::getline(in, line))
    {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        // Throws in every case, so the code after each check can rely on the check having passed.
        const auto bad = [&](const char* why)
        { throw std::runtime_error(m_path + ":" + std::to_string(number) + ": " + why); };
        const std::vector<std::string> parts = splitTabs(line);
        if (parts.size() != 5 && parts.size() != 7)
            bad("expected 5 or 7 tab-separated fields");
        CAccount account;
        account.login = parts[0];
        if (!isValidLogin(account.login))
            bad("bad login");
        char* end = nullptr;
        const unsigned long id = std::strtoul(parts[1].c_str(), &end, 10);
        // The upper bound, 2147483647, leaves room for the "+ 1" that computes the next free id
        // below.
        if (end == parts[1].c_str() || *end != '\0' || id == 0 || id > 0x7FFFFFFFul)
            bad("bad player id");
        account.playerId = static_cast<std::uint32_t>(id);
        if (!readFlags(parts[2], account))
            bad("unknown flag");
        int iterations = 0;
        std::vector<unsigned char> salt;
        std::vector<unsigned char> hash;
        // Only the form matters here; the salt and hash are scratch outputs, and the text itself
        // is what gets stored.
        if (!wellFormedHash(parts[3], iterations, salt, hash))
            bad("bad password hash");
        account.passwordHash = parts[3];
        if (parts[4] != "-")
        {
            if (!wellFormedHash(parts[4], iterations, salt, hash))
                bad("bad two-factor hash");
            account.twoFactorHash = parts[4];
        }
        // Lines of five fields keep the defaults of CAccount: type '_' and no activation hash.
        if (parts.size() == 7)
        {
            if (parts[5] != "-" && parts[5] != "E" && parts[5] != "G" && parts[5] != "S")
                bad("bad two-factor type");
            // In memory "no type" is '_', in the file it is "-"; save() converts it back.
            account.twoFactorType = parts[5] == "-" ? '_' : parts[5][0];
            if (parts[6] != "-")
            {
                if (!wellFormedHash(parts[6], iterations, salt, hash))
                    bad("bad activation hash");
                account.activationHash = parts[6];
            }
        }
        if (accounts.count(account.login) != 0)
            bad("login listed twice");
        // Keeps the next id above the highest one seen: a file with ids 1001 and 2000 continues at
        // 2001, and gaps are not filled.
        if (account.playerId >= nextId)
            nextId = account.playerId + 1;
        accounts[account.login] = account;
    }
    m_accounts = std::move(accounts);
    m_loginOf.clear();
    for (const auto& [login, account] : m_accounts)
        m_loginOf[account.playerId] = login;
    m_nextPlayerId = nextId;
}

std::string CAccountStore::flagsText(const CAccount& account)
{
    std::string flags;
    if (account.needsActivation)
        flags += "activation";
    if (account.needsPasswordReset)
        flags += flags.empty() ? "reset" : ",reset";
    if (account.chatColour)
        flags += flags.empty() ? "chatcolour" : ",chatcolour";
    if (account.euro)
        flags += flags.empty() ? "euro" : ",euro";
    return flags.empty() ? "-" : flags;
}

// Only switches flags on, so the account passed in should start with them off. Flags before an
// unknown one are already set when it returns false. An empty text is an unknown flag too; no
// flags are written as "-".
bool CAccountStore::readFlags(const std::string& text, CAccount& account)
{
    if (text == "-")
        return true;
    std::string::size_type start = 0;
    while (start <= text.size())
    {
        const auto comma = text.find(',', start);
        const std::string flag =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (flag == "activation")
            account.needsActivation = true;
        else if (flag == "reset")
            account.needsPasswordReset = true;
        else if (flag == "chatcolour")
            account.chatColour = true;
        else if (flag == "euro")
            account.euro = true;
        else
            return false;
        if (comma == std::string::npos)
            break;
        // For "reset,euro" the comma is at 5, so the second round starts at 6 and reads "euro".
        start = comma + 1;
    }
    return true;
}

// Overwrites a held account of the same login. It is const because find() needs it, which is why
// both maps are mutable. The returned reference outlives later insertions, as std::map does not
// move its elements, but not the removal of this entry.
CAccount& CAccountStore::hold(const CAccount& account) const
{
    CAccount& held = m_accounts[account.login];
    held = account;
    // An id of 0 means none was assigned yet, so it gets no entry in the index.
    if (held.playerId != 0)
        m_loginOf[held.playerId] = held.login;
    return held;
}

// Does not lower m_nextPlayerId, so the dropped account's id is not handed out again by the
// counter.
void CAccountStore::forget(const std::string& login)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end())
        return;
    const auto byId = m_loginOf.find(it->second.playerId);
    // The id may meanwhile point to another login; that entry must survive.
    if (byId != m_loginOf.end() && byId->second == login)
        m_loginOf.erase(byId);
    m_accounts.erase(it);
}

// Raises the id counter past the given account, so that ids assigned later don't collide with it.
void CAccountStore::put(const CAccount& account)
{
    hold(account);
    if (account.playerId >= m_nextPlayerId)
        m_nextPlayerId = account.playerId + 1;
}

// Writes all seven fields for each account, in login order, whichever form was loaded. The header
// line begins with '#', so load() skips it.
void CAccountStore::save() const
{
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [login, account] : m_accounts)
    {
        const std::string flags = flagsText(account);
        text += login + "\t" + std::to_string(account.playerId) + "\t" + flags + "\t" + account.passwordHash +
                "\t" + (account.twoFactorHash.empty() ? "-" : account.twoFactorHash) + "\t" +
                (account.twoFactorType == '_' ? std::string("-")
                                              : std::string(1, static_cast<char>(account.twoFactorType))) +
                "\t" + (account.activationHash.empty() ? "-" : account.activationHash) + "\n";
    }
    writePrivateFile(m_path, text);
}

// Replaces the password, the two-factor code and both "needs" flags, but leaves the chat colour
// and currency of an existing account alone. The reference stays valid until the account is
// dropped or the store is loaded again.
const CAccount& CAccountStore::setAccount(const std::string& login, const std::string& password,
                                          const std::string& twoFactorCode, bool needsActivation,
                                          bool needsPasswordReset)
{
    if (!isValidLogin(login))
        throw std::invalid_argument("a login is 1 to 64 of the characters A-Z a-z 0-9 . _ @ -");
    if (password.empty())
        throw std::invalid_argument("the password is empty");
    // Called for its side effect: an account known only to the lookup is held first, so the line
    // below finds it and keeps its player id instead of creating a second one.
    find(login);
    CAccount& account = m_accounts[login];
    // A zero id shows that operator[] has just created the entry.
    if (account.playerId == 0)
    {
        // The larger of both counters wins: with 1001 here and 1500 from the source, the account
        // gets 1500 and the counter moves to 1501.
        if (m_nextId)
            m_nextPlayerId = std::max(m_nextPlayerId, m_nextId());
        account.playerId = m_nextPlayerId++;
        m_loginOf[account.playerId] = login;
    }
    account.login = login;
    account.needsActivation = needsActivation;
    account.needsPasswordReset = needsPasswordReset;
    account.passwordHash = makeHash(password);
    account.twoFactorHash = twoFactorCode.empty() ? std::string() : makeHash(twoFactorCode);
    // An authenticator application unless told otherwise.
    account.twoFactorType = twoFactorCode.empty() ? '_' : 'G';
    // A code is issued when the room next starts.
    account.activationHash.clear();
    changed(login);
    return account;
}

// Hashes while the caller waits, up to twice: the code is tried only after the password matched
// and if the account has a second factor.
ELoginOutcome CAccountStore::check(const std::string& login, const std::string& password,
                                   const std::string& twoFactorCode, std::uint32_t& playerId) const
{
    const CAccount* account = find(login);
    const bool passwordMatched = account != nullptr && matches(account->passwordHash, password);
    const bool codeMatched = passwordMatched && !account->twoFactorHash.empty() && !twoFactorCode.empty() &&
                             matches(account->twoFactorHash, twoFactorCode);
    return outcomeOf(login, passwordMatched, codeMatched, playerId);
}

// Looks the account up again instead of taking a pointer, since it may have changed or gone while
// the secrets were being checked. The player id stays 0 for every outcome except loLoggedIn.
ELoginOutcome CAccountStore::outcomeOf(const std::string& login, bool passwordMatched, bool codeMatched,
                                       std::uint32_t& playerId) const
{
    playerId = 0;
    const CAccount* account = find(login);
    if (account == nullptr)
        return loUnknownUser;
    // The order of these tests decides the answer when several apply. A wrong password comes
    // first, so the account's other states are told only to someone who knows it; an account
    // needing both activation and a reset answers 7, not 14.
    if (!passwordMatched)
        return loWrongPassword;
    if (account->needsActivation)
        return loActivationRequired;
    if (!account->twoFactorHash.empty() && !codeMatched)
        return loTwoFactorRequired;
    if (account->needsPasswordReset)
        return loPasswordResetRequired;
    playerId = account->playerId;
    return loLoggedIn;
}

// Must test for the login itself, because setAccount() would overwrite the existing account.
bool CAccountStore::addAccount(const std::string& login, const std::string& password)
{
    if (find(login) != nullptr)
        return false;
    if (!isValidLogin(login))
        throw std::invalid_argument("a login is 1 to 64 of the characters A-Z a-z 0-9 . _ @ -");
    setAccount(login, password, std::string(), false, false);
    return true;
}

bool CAccountStore::addHashedAccount(const std::string& login, const std::string& passwordHash)
{
    if (find(login) != nullptr)
        return false;
    if (!isValidLogin(login))
        throw std::invalid_argument("a login is 1 to 64 of the characters A-Z a-z 0-9 . _ @ -");
    int iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
    // A text that load() would refuse must not get into the store, or the saved file could not be
    // read again.
    if (!wellFormedHash(passwordHash, iterations, salt, hash))
        throw std::invalid_argument("not a password hash");
    if (m_nextId)
        m_nextPlayerId = std::max(m_nextPlayerId, m_nextId());
    CAccount account;
    account.login = login;
    account.playerId = m_nextPlayerId++;
    account.passwordHash = passwordHash;
    hold(account);
    changed(login);
    return true;
}

// This and the other changes below work on accounts already held and don't ask the lookup; a login
// that is not held is ignored or gives false.
void CAccountStore::setTwoFactorType(const std::string& login, std::int32_t type)
{
    const auto it = m_accounts.find(login);
    if (it != m_accounts.end())
    {
        it->second.twoFactorType = type;
        changed(login);
    }
}

// An existing factor is not overwritten; it has to be switched off first. The hash must be in the
// stored form, as load() accepts no other.
bool CAccountStore::switchOnTwoFactor(const std::string& login, const std::string& codeHash,
                                      std::int32_t type)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || !it->second.twoFactorHash.empty() || codeHash.empty())
        return false;
    it->second.twoFactorHash = codeHash;
    it->second.twoFactorType = type;
    changed(login);
    return true;
}

// Compares stored texts, not secrets. Since each hash has its own salt, equal texts mean the very
// hash that was checked, so of two logins using the same code the second finds it replaced and
// fails.
bool CAccountStore::replaceTwoFactorHash(const std::string& login, const std::string& checkedHash,
                                         const std::string& newHash)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || checkedHash.empty() || newHash.empty() ||
        it->second.twoFactorHash != checkedHash)
        return false;
    it->second.twoFactorHash = newHash;
    changed(login);
    return true;
}

// Both hashes must be unchanged: a password or code replaced after the check makes the request
// void.
bool CAccountStore::switchOffTwoFactor(const std::string& login, const std::string& checkedPasswordHash,
                                       const std::string& checkedCodeHash)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || it->second.twoFactorHash.empty() ||
        it->second.passwordHash != checkedPasswordHash || it->second.twoFactorHash != checkedCodeHash)
        return false;
    it->second.twoFactorHash.clear();
    it->second.twoFactorType = '_';
    changed(login);
    return true;
}

void CAccountStore::setChatColour(const std::string& login, bool allowed)
{
    const auto it = m_accounts.find(login);
    if (it != m_accounts.end())
    {
        it->second.chatColour = allowed;
        changed(login);
    }
}

void CAccountStore::setEuro(const std::string& login, bool euro)
{
    const auto it = m_accounts.find(login);
    if (it != m_accounts.end())
    {
        it->second.euro = euro;
        changed(login);
    }
}

// Costs two derivations on success, one to check and one to hash. The cheap tests come first, so
// an unknown login or an empty new password costs none.
bool CAccountStore::changePassword(const std::string& login, const std::string& oldPassword,
                                   const std::string& newPassword)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || newPassword.empty() || !matches(it->second.passwordHash, oldPassword))
        return false;
    it->second.passwordHash = makeHash(newPassword);
    it->second.needsPasswordReset = false;
    changed(login);
    return true;
}

bool CAccountStore::passwordMatches(const std::string& login, const std::string& password) const
{
    const CAccount* account = find(login);
    return account != nullptr && matches(account->passwordHash, password);
}

// Returns the plain code this once; afterwards it can't be recovered, only replaced. A new code
// voids the one before, and an account already active has to be activated again.
std::string CAccountStore::issueActivationCode(const std::string& login)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end())
        return std::string();
    const std::string code = randomSecret(8);
    it->second.activationHash = makeHash(code);
    it->second.needsActivation = true;
    changed(login);
    return code;
}

bool CAccountStore::activate(const std::string& login, const std::string& code)
{
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || !it->second.needsActivation || it->second.activationHash.empty() ||
        !matches(it->second.activationHash, code))
        return false;
    it->second.needsActivation = false;
    // Clearing the hash makes the code good for one use.
    it->second.activationHash.clear();
    changed(login);
    return true;
}

bool CAccountStore::activateChecked(const std::string& login, const std::string& checkedActivationHash)
{
    const auto it = m_accounts.find(login);
    // The test for an empty hash matters: an account that needs activation but has no code yet
    // would otherwise equal an empty checked hash and be activated.
    if (it == m_accounts.end() || !it->second.needsActivation || it->second.activationHash.empty() ||
        it->second.activationHash != checkedActivationHash)
        return false;
    it->second.needsActivation = false;
    it->second.activationHash.clear();
    changed(login);
    return true;
}

// Also ends a pending password reset, as changePassword() does. An ill-formed new hash is refused
// and the old password stays valid.
bool CAccountStore::replacePasswordHash(const std::string& login, const std::string& checkedPasswordHash,
                                        const std::string& newPasswordHash)
{
    int iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || it->second.passwordHash != checkedPasswordHash ||
        !wellFormedHash(newPasswordHash, iterations, salt, hash))
        return false;
    it->second.passwordHash = newPasswordHash;
    it->second.needsPasswordReset = false;
    changed(login);
    return true;
}

// Tied to the password hash rather than to the previous activation hash, so it also works when no
// code was issued before.
bool CAccountStore::setActivationHash(const std::string& login, const std::string& checkedPasswordHash,
                                      const std::string& activationHash)
{
    int iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
    const auto it = m_accounts.find(login);
    if (it == m_accounts.end() || it->second.passwordHash != checkedPasswordHash ||
        !wellFormedHash(activationHash, iterations, salt, hash))
        return false;
    it->second.activationHash = activationHash;
    it->second.needsActivation = true;
    changed(login);
    return true;
}

std::string CAccountStore::hashSecret(const std::string& secret)
{
    return makeHash(secret);
}

// Uses the same iteration count and lengths as makeHash(), so it passes wellFormedHash() and
// matches() runs the full derivation on it instead of returning early.
std::string CAccountStore::standInHash()
{
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + std::string(2 * kSaltBytes, '0') + "$" +
           std::string(2 * kHashBytes, '0');
}

bool CAccountStore::secretMatches(const std::string& stored, const std::string& secret)
{
    return matches(stored, secret);
}

// Rewrites the whole file without the login's earlier line and appends the new one, which leaves
// one line a login, the latest last.
void CAccountStore::noteActivationCode(const std::string& path, const std::string& login,
                                       const std::string& code)
{
    std::string text;
    readTextFile(path, text);
    std::istringstream in(text);
    std::string line;
    std::string kept;
    while (std::getline(in, line))
    {
        // The tab is part of the comparison so that a login doesn't remove longer ones: for "ann"
        // the first four characters of "anna\t..." differ from "ann\t" and the line is kept.
        if (!line.empty() && line.compare(0, login.size() + 1, login + "\t") != 0)
            kept += line + "\n";
    }
    writePrivateFile(path, kept + login + "\t" + code + "\n");
}

// Searches held accounts only; the lookup works by login and is not asked.
const CAccount* CAccountStore::findByPlayerId(std::uint32_t playerId) const
{
    const auto byId = m_loginOf.find(playerId);
    if (byId == m_loginOf.end())
        return nullptr;
    const auto it = m_accounts.find(byId->second);
    // The index can keep an old id when hold() replaces an account by one with another id.
    // Comparing the ids makes such an entry count as not found.
    return it != m_accounts.end() && it->second.playerId == playerId ? &it->second : nullptr;
}

// Returns null for an unknown login. A non-null pointer refers to the held entry itself, so it
// shows later changes and ends with forget() or load().
const CAccount* CAccountStore::find(const std::string& login) const
{
    const auto it = m_accounts.find(login);
    if (it != m_accounts.end())
        return &it->second;
    CAccount found;
    // Ill-formed logins never reach the lookup. An answer under a different login is dropped, as
    // it would be held under a key that was not asked for.
    if (!m_lookup || !isValidLogin(login) || !m_lookup(login, found) || found.login != login)
        return nullptr;
    // Held without calling changed(), because the account was read, not altered.
    return &hold(found);
}

} // namespace localroom
