// The login name of the effective user: its entry in the system's user database, on Windows the
// user name of the process (GetUserNameW) as UTF-8.
#pragma once

#include <string>

// Empty when the database has no entry for the user (on Windows: when the name cannot be read).
std::string getUserName();
