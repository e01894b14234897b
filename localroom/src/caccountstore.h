#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace localroom
{

// What a login attempt comes to; the values are the "Result" codes the room answers with.
enum ELoginOutcome
{
    loLoggedIn = 2,
    loWrongPassword = 3,
    loActivationRequired = 7,
    loTwoFactorRequired = 10,
    loUnknownUser = 11,
    loPasswordResetRequired = 14,
};

struct CAccount
{
    std::string login;
    std::uint32_t playerId = 0;
    bool needsActivation = false;
    bool needsPasswordReset = false;
    std::string passwordHash;  // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"
    std::string twoFactorHash; // the same form; empty when the account has no two-factor code
};

// The room's accounts in one text file readable by the owner only. Passwords and two-factor codes
// are kept only as salted PBKDF2 hashes. One account a line, fields separated by tabs:
//   login, player id, flags ("-" or a comma list of "activation", "reset"), password hash,
//   two-factor hash or "-".
class CAccountStore
{
public:
    explicit CAccountStore(const std::string& path);

    // Reads the file; a missing file is an empty store. Throws std::runtime_error naming the line
    // of a malformed file (the file is left as it is).
    void load();
    void save() const;

    // Adds or replaces an account; the player id of an existing login is kept. Throws
    // std::invalid_argument for a login outside [A-Za-z0-9._@-]{1,64} or an empty password.
    const CAccount& setAccount(const std::string& login, const std::string& password,
                               const std::string& twoFactorCode, bool needsActivation,
                               bool needsPasswordReset);

    ELoginOutcome check(const std::string& login, const std::string& password,
                        const std::string& twoFactorCode, std::uint32_t& playerId) const;

    const CAccount* find(const std::string& login) const;
    bool empty() const { return m_accounts.empty(); }
    std::size_t size() const { return m_accounts.size(); }

    static bool isValidLogin(const std::string& login);
    // A fresh random secret of letters and digits.
    static std::string randomSecret(std::size_t length);

private:
    std::string m_path;
    std::map<std::string, CAccount> m_accounts;
    std::uint32_t m_nextPlayerId = 1001;
};

} // namespace localroom
