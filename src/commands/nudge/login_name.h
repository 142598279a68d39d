// The login name of the effective user, from the system's user database.
#pragma once

#include <string>

// Empty when the database has no entry for the user.
std::string getUserName();
