#include "host/swell_api.h"

#include <cstring>

#ifndef _WIN32
#include <cstdio>

#include "host/placeholder.h"

#ifdef __APPLE__
#include <objc/message.h>
#include <objc/runtime.h>
#endif

#define OB_SWELL_FUNC(R, N, P) R(*N) P = ob::host::Placeholder<R P>::call;
#include "host/swell_functions.def"
#undef OB_SWELL_FUNC

namespace {

void logLine(const char* format, const char* argument = nullptr) {
    // The host's own module stub reports unresolved SWELL names the same way.
    std::fprintf(stderr, format, argument);
}

template <class Tag, auto* Pointer>
void bindOne(SwellProvider provider) {
    typename Tag::type* fn = ob::host::Placeholder<typename Tag::type>::call;
    if (provider) {
        if (void* address = provider(Tag::name)) {
            std::memcpy(&fn, &address, sizeof fn);
        } else {
            logLine("SWELL API not found: %s\n", Tag::name);
        }
    }
    *Pointer = fn;
}

}  // namespace

void BindSwell(SwellProvider provider) {
    if (!provider) logLine("SWELL API provider not found\n");
    if (provider && reinterpret_cast<std::uintptr_t>(provider(nullptr)) != swell::API_VERSION) {
        logLine("SWELL API provider returned incorrect version\n");
        provider = nullptr;
    }
#define OB_SWELL_FUNC(R, N, P) bindOne<ob::host::swell_sig::N, &::N>(provider);
#include "host/swell_functions.def"
#undef OB_SWELL_FUNC
}

#ifdef __APPLE__
namespace {
// On macOS the host does not pass its provider to SWELL_dllMain; the application delegate
// hands it out instead, already while the library is being loaded.
struct SwellFromApplicationDelegate {
    SwellFromApplicationDelegate() {
        SwellProvider provider = nullptr;
        id app = reinterpret_cast<id (*)(Class, SEL)>(objc_msgSend)(objc_getClass("NSApplication"),
                                                                    sel_registerName("sharedApplication"));
        id delegate = app ? reinterpret_cast<id (*)(id, SEL)>(objc_msgSend)(app, sel_registerName("delegate"))
                          : nullptr;
        SEL getter = sel_registerName("swellGetAPPAPIFunc");
        if (delegate && reinterpret_cast<BOOL (*)(id, SEL, SEL)>(objc_msgSend)(
                            delegate, sel_registerName("respondsToSelector:"), getter)) {
            void* fn = reinterpret_cast<void* (*)(id, SEL)>(objc_msgSend)(delegate, getter);
            std::memcpy(&provider, &fn, sizeof provider);
        }
        BindSwell(provider);
    }
};
const SwellFromApplicationDelegate g_swellFromDelegate;
}  // namespace
#endif

#else  // _WIN32

#include "host/windows_text.h"

namespace swell {

void insertMenuItem(HMENU menu, int position, MenuItem* item) {
    MENUITEMINFOW wide{};
    static_assert(sizeof wide == sizeof *item);
    std::memcpy(&wide, item, sizeof wide);
    wide.cbSize = sizeof wide;
    // The wide label lives until the call returns; user32 copies it.
    std::wstring label;
    if (item->dwTypeData && (item->fType & menu_item::type_separator) == 0) {
        label = ob::host::toWide(item->dwTypeData);
        wide.dwTypeData = label.data();
        wide.cch = static_cast<UINT>(label.size());
    }
    InsertMenuItemW(menu, static_cast<UINT>(position), TRUE, &wide);
}

int messageBox(HWND parent, const char* text, const char* caption, int type) {
    const std::wstring wideText = ob::host::toWide(text ? text : "");
    const std::wstring wideCaption = ob::host::toWide(caption ? caption : "");
    return MessageBoxW(parent, wideText.c_str(), wideCaption.c_str(), static_cast<UINT>(type));
}

}  // namespace swell

#endif  // _WIN32
