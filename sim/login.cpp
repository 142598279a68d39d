#include "login.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>

namespace {
std::optional<std::string> g_login;
passwd g_entry;
std::string g_name;
}  // namespace

namespace sim {
void setLoginOverride(std::optional<std::string> login) { g_login = std::move(login); }
}  // namespace sim

// Interposes the system's getpwuid for every library loaded into this process (the executable's
// definition comes first in the lookup order). The override answers for the effective user; other
// users, and every user without an override, are the system's answer.
extern "C" passwd* getpwuid(uid_t uid) {
    if (g_login && uid == ::geteuid()) {
        // The empty name stands for a user the database has no entry for.
        if (g_login->empty()) return nullptr;
        g_name = *g_login;
        g_entry = passwd{};
        g_entry.pw_name = g_name.data();
        g_entry.pw_uid = uid;
        return &g_entry;
    }
    using Fn = passwd* (*)(uid_t);
    static Fn system = [] {
        Fn fn = nullptr;
        void* address = ::dlsym(RTLD_NEXT, "getpwuid");
        std::memcpy(&fn, &address, sizeof fn);
        return fn;
    }();
    return system ? system(uid) : nullptr;
}
