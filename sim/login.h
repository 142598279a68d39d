// The login name the extension sees through the system's user database. The headless host
// answers getpwuid itself while an override is set, so the extension's own lookup sees it.
#pragma once

#include <optional>
#include <string>

namespace sim {

// An empty name: getpwuid finds no entry for the effective user, as on a system whose user database
// does not list it.
void setLoginOverride(std::optional<std::string> login);

}  // namespace sim
