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

// GetUserNameW lives in advapi32; it is reached through the loader so that the library imports
// nothing beyond kernel32, user32 and the C runtime.
using GetUserNameWFn = BOOL(WINAPI*)(wchar_t* buffer, DWORD* size);

GetUserNameWFn userNameFunction() {
    HMODULE advapi = LoadLibraryW(L"advapi32.dll");
    if (!advapi) return nullptr;
    FARPROC address = GetProcAddress(advapi, "GetUserNameW");
    GetUserNameWFn fn = nullptr;
    static_assert(sizeof fn == sizeof address);
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}

}  // namespace
#endif

std::string getUserName() {
#ifdef _WIN32
    GetUserNameWFn getUserNameW = userNameFunction();
    if (!getUserNameW) return {};
    // 257 characters is the longest name Windows allows (UNLEN + 1); a longer one is asked again
    // with the size the call reports.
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
#else
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? std::string(entry->pw_name) : std::string();
#endif
}
