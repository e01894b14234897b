#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::gui
{

// Loads every skin at start and on a skin reload, in this order: the seven holders are
// rescanned under the content folder; the client and client-background managers load
// their saved choices (their bundles get the language); the key-0 managers of the table
// (and, when switched on, the Chinese-table), table-background, felt, cards and card-back
// maps are added and load theirs; every map gets the language. A broken default skin of a
// kind other than the client background throws, naming its file.
void loadSkins(const lum::base::CStringUtf8& contentPath, const lum::base::CStringUtf8& language,
               bool chineseTableSkins = false);

} // namespace Poker::gui
