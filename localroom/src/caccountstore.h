#pragma once

#include <cstdint>
#include <functional>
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
    std::string passwordHash;         // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"
    std::string twoFactorHash;        // the same form; empty when the account has no two-factor code
    std::int32_t twoFactorType = '_'; // how the code reaches the player: 'E' mail, 'G' app, 'S' SMS
    std::string activationHash;       // the same form; empty while no activation code was issued
    bool chatColour = false;          // the player may choose the colour of the chat messages
    bool euro = false;                // the account's own currency is the euro (else the dollar)
};

// The room's accounts in one text file readable by the owner only. Passwords, two-factor and
// activation codes are kept only as salted PBKDF2 hashes. One account a line, fields separated by
// tabs:
//   login, player id, flags ("-" or a comma list of "activation", "reset", "chatcolour", "euro"), password
//   hash, two-factor hash or "-", two-factor type ('E', 'G', 'S' or "-"), activation hash or "-".
// Files of the first version have the first five fields only.
class CAccountStore
{
public:
    explicit CAccountStore(const std::string& path);

    // Reads the file; a missing file is an empty store. Throws std::runtime_error naming the line
    // of a malformed file (the file is left as it is).
    void load();
    void save() const;

    // Kept in the room's records instead of the file: every change names its login to the
    // observer; a login not held is looked up (an account another process added); new player ids
    // come from the records' first free one.
    void setObserver(std::function<void(const std::string& login)> changed)
    {
        m_changed = std::move(changed);
    }
    void setLookup(std::function<bool(const std::string& login, CAccount& account)> lookup)
    {
        m_lookup = std::move(lookup);
    }
    void setIdSource(std::function<std::uint32_t()> nextId) { m_nextId = std::move(nextId); }
    // Holds the account as read from the records (no change noted), or drops it (an undone add).
    void put(const CAccount& account);
    void forget(const std::string& login);
    // The flags field of the file: "-" or a comma list.
    static std::string flagsText(const CAccount& account);
    // Sets the account's flags from a flags field; false for an unknown flag.
    static bool readFlags(const std::string& text, CAccount& account);

    // Adds or replaces an account; the player id of an existing login is kept. Throws
    // std::invalid_argument for a login outside [A-Za-z0-9._@-]{1,64} or an empty password.
    const CAccount& setAccount(const std::string& login, const std::string& password,
                               const std::string& twoFactorCode, bool needsActivation,
                               bool needsPasswordReset);

    // A new account; false when the login is taken. Throws std::invalid_argument as setAccount.
    bool addAccount(const std::string& login, const std::string& password);
    // The same with the password's hash in its stored form (hashSecret), made beside the loop.
    bool addHashedAccount(const std::string& login, const std::string& passwordHash);
    void setTwoFactorType(const std::string& login, std::int32_t type);
    // Switches the second factor on with the code's hash (in its stored form) and how the code
    // reaches the player; false when there is no such account or it has a second factor already.
    bool switchOnTwoFactor(const std::string& login, const std::string& codeHash, std::int32_t type);
    // Puts the new hash in place of the second factor's, while the account still holds the checked
    // one (a mailed code serves one login); false when the account's factor changed meanwhile.
    bool replaceTwoFactorHash(const std::string& login, const std::string& checkedHash,
                              const std::string& newHash);
    // Switches the second factor off while the account still holds the checked hashes (its
    // password's and its factor's); false otherwise.
    bool switchOffTwoFactor(const std::string& login, const std::string& checkedPasswordHash,
                            const std::string& checkedCodeHash);
    void setChatColour(const std::string& login, bool allowed);
    void setEuro(const std::string& login, bool euro);
    // Replaces the password when the old one matches; false otherwise.
    bool changePassword(const std::string& login, const std::string& oldPassword,
                        const std::string& newPassword);
    bool passwordMatches(const std::string& login, const std::string& password) const;
    // A fresh activation code for the account (which then needs activation); only its hash is
    // kept. Empty when there is no such account.
    std::string issueActivationCode(const std::string& login);
    // Activates the account when the code is the last one issued; false otherwise.
    bool activate(const std::string& login, const std::string& code);

    // The same changes with the secrets checked and hashed beside the room's loop, against the
    // hashes the account held then: each applies only while the account still holds that hash.
    // Activates the account whose code matched the activation hash.
    bool activateChecked(const std::string& login, const std::string& checkedActivationHash);
    // Sets the password's new hash (in its stored form) for the one the old password matched.
    bool replacePasswordHash(const std::string& login, const std::string& checkedPasswordHash,
                             const std::string& newPasswordHash);
    // Sets a fresh activation code's hash (the account then needs activation) for a password that
    // matched.
    bool setActivationHash(const std::string& login, const std::string& checkedPasswordHash,
                           const std::string& activationHash);

    ELoginOutcome check(const std::string& login, const std::string& password,
                        const std::string& twoFactorCode, std::uint32_t& playerId) const;
    // The outcome of a login whose secrets were checked already (beside the room's loop, against
    // the hashes the account held): whether the password and the two-factor code matched.
    ELoginOutcome outcomeOf(const std::string& login, bool passwordMatched, bool codeMatched,
                            std::uint32_t& playerId) const;

    const CAccount* find(const std::string& login) const;
    const CAccount* findByPlayerId(std::uint32_t playerId) const;
    const std::map<std::string, CAccount>& accounts() const { return m_accounts; }
    bool empty() const { return m_accounts.empty(); }
    std::size_t size() const { return m_accounts.size(); }

    static bool isValidLogin(const std::string& login);
    // A fresh random secret of letters and digits.
    static std::string randomSecret(std::size_t length);
    // A salted hash of a secret in the stored form, and the check of a secret against one.
    static std::string hashSecret(const std::string& secret);
    static bool secretMatches(const std::string& stored, const std::string& secret);
    // A well-formed stored hash that no secret is known to match, checked as long as a real one
    // (an unknown login's stand-in); made without hashing.
    static std::string standInHash();
    // Notes the latest activation code of a login in an owner-only file ("login<TAB>code" lines),
    // which tests and the room's operator read; the codes never go to a log.
    static void noteActivationCode(const std::string& path, const std::string& login,
                                   const std::string& code);

private:
    void changed(const std::string& login) const
    {
        if (m_changed)
            m_changed(login);
    }

    // Holds an account in both maps.
    CAccount& hold(const CAccount& account) const;

    std::string m_path;
    // Accounts looked up on demand join it from const look-ups.
    mutable std::map<std::string, CAccount> m_accounts;
    mutable std::map<std::uint32_t, std::string> m_loginOf; // player id to login
    std::uint32_t m_nextPlayerId = 1001;
    std::function<void(const std::string&)> m_changed;
    std::function<bool(const std::string&, CAccount&)> m_lookup;
    std::function<std::uint32_t()> m_nextId;
};

} // namespace localroom
