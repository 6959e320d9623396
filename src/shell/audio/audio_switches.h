#pragma once

namespace shell {

/// The player's music and sound switches, as the profile of the published main controller keeps
/// them; both on while there is no profile to ask.
bool IsMusicSwitchedOn();
bool IsSoundSwitchedOn();

}  // namespace shell
