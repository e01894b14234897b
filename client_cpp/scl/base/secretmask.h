#pragma once

#include <QString>

namespace Poker::scl
{

// The text with the values of its secrets replaced by "***": parameters of addresses, forms and
// JSON named auth, authorization, token, password or code (alone or as a name's end, in any case,
// percent-encoded or not), the credentials of "Authorization:" headers and the password of an
// address's user part. Everything else is kept.
QString maskSecrets(const QString& text);

} // namespace Poker::scl
