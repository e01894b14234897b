#pragma once

namespace Poker::cc
{

// The product's web site: opened when the client is too old for the servers.
inline constexpr const char* kProductSite = "https://kavpoker.example/";

} // namespace Poker::cc
