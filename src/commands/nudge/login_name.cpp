#include "commands/nudge/login_name.h"

#ifdef _WIN32
#include <cstring>

#include "host/reaper_types.h"
#include "host/windows_text.h"
#else
#include <pwd.h>
#include <unistd.h>
#endif

#ifdef _WIN32
namespace {

using GetUserNameWFn = BOOL(WINAPI*)(wchar_t* buffer, DWORD* size);

std::string userName(GetUserNameWFn getUserNameW) {
    // 257 characters is the longest name Windows allows (UNLEN + 1); should a longer one come, it is
    // asked for again with the size the first call reports.
    std::wstring name(257, L'\0');
    DWORD size = static_cast<DWORD>(name.size());
    if (!getUserNameW(name.data(), &size)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return {};
        name.assign(size, L'\0');
        if (!getUserNameW(name.data(), &size)) return {};
    }
    // The size counts the terminating null.
    name.resize(size > 0 ? size - 1 : 0);
    return ob::host::toUtf8(name);
}

}  // namespace
#endif

std::string getUserName() {
#ifdef _WIN32
    // GetUserNameW lives in advapi32, reached through the loader (from the system folder only) so
    // that the library imports nothing beyond kernel32, user32 and the C runtime.
    HMODULE advapi = LoadLibraryExW(L"advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!advapi) return {};
    FARPROC address = GetProcAddress(advapi, "GetUserNameW");
    GetUserNameWFn getUserNameW = nullptr;
    static_assert(sizeof getUserNameW == sizeof address);
    std::memcpy(&getUserNameW, &address, sizeof getUserNameW);
    std::string name = getUserNameW ? userName(getUserNameW) : std::string();
    FreeLibrary(advapi);
    return name;
#else
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? std::string(entry->pw_name) : std::string();
#endif
}
