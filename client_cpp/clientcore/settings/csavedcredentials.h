#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::cc
{

// The remembered login in the native settings store; passwords are kept ciphered with the
// nick as pass phrase.
class CSavedCredentials
{
public:
    void load();
    void save() const;

    lum::base::CStringUtf8 nick;
    lum::base::CStringUtf8 password;
    bool savePassword = false;
    bool saveUser = false;
    lum::base::CStringUtf8 guestNick;
    lum::base::CStringUtf8 guestPassword;
};

} // namespace Poker::cc
