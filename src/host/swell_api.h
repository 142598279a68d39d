// The host application's window and menu layer. Under SWELL (Linux, macOS) the functions are
// pointers bound from the host's SWELL provider; on Windows they are user32's own.
#pragma once

#include "host/swell_signatures.h"
#include "host/swell_types.h"

#ifndef _WIN32
#define OB_SWELL_FUNC(R, N, P) extern R(*N) P;
#include "host/swell_functions.def"
#undef OB_SWELL_FUNC

using SwellProvider = void* (*)(const char* name);

// Binds every SWELL name from the provider (null: none). Names left unresolved get a placeholder
// that returns 0, so the table never holds a null entry.
void BindSwell(SwellProvider provider);
#endif

namespace swell {
#ifdef _WIN32
// Inserts a menu entry at an index (appended when out of range) through user32, the UTF-8 label
// handed over in the wide form.
void insertMenuItem(HMENU menu, int position, MenuItem* item);
// user32's message box, the UTF-8 texts handed over in the wide form. Returns IDOK, IDCANCEL, ...
int messageBox(HWND parent, const char* text, const char* caption, int type);
#else
// Inserts a menu entry at an index (appended when out of range) through SWELL.
inline void insertMenuItem(HMENU menu, int position, MenuItem* item) {
    InsertMenuItem(menu, position, true, item);
}
// SWELL's message box. Returns IDOK, IDCANCEL, ...
inline int messageBox(HWND parent, const char* text, const char* caption, int type) {
    return MessageBox(parent, text, caption, type);
}
#endif
}  // namespace swell
