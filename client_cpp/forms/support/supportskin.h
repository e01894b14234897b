#pragma once

namespace Poker::forms
{

// The buttons of the support and account forms: the kit's strips of normal, pressed, hover and
// disabled rows.
constexpr unsigned kSupportButtonStyle = 9;

} // namespace Poker::forms
