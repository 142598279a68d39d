#include "commands/nudge/login_name.h"

#ifdef _WIN32
#include <windows.h>
#pragma comment(lib, "advapi32")
#else
#include <pwd.h>
#include <unistd.h>
#endif

std::string getUserName() {
#ifdef _WIN32
    char name[256] = {};
    DWORD size = sizeof name;
    return GetUserNameA(name, &size) ? std::string(name) : std::string();
#else
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? std::string(entry->pw_name) : std::string();
#endif
}
