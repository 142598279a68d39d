// Types and records the host hands across its extension interface. Layouts follow the host's
// published plug-in SDK facts; the static_asserts pin the 64-bit offsets.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__APPLE__)
// SWELL on macOS takes the Objective-C runtime's BOOL: signed char on x86_64, bool on arm64.
#include <objc/objc.h>
#endif

class ReaProject;
class MediaTrack;
class MediaItem;
class MediaItem_Take;
class TrackEnvelope;
class PCM_source;
struct _REAPER_KbdSectionInfo;
using KbdSectionInfo = _REAPER_KbdSectionInfo;

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
struct HWND__;
struct HMENU__;
struct HGDIOBJ__;
using HWND = HWND__*;
using HMENU = HMENU__*;
using HICON = HGDIOBJ__*;
using HBITMAP = HGDIOBJ__*;
using HINSTANCE = void*;
using UINT = unsigned int;
using DWORD = unsigned int;
using DWORD_PTR = std::uintptr_t;
#ifndef __APPLE__
using BOOL = signed char;  // macOS: the Objective-C runtime's, included above
#endif
#endif

using REAPER_PLUGIN_HINSTANCE = HINSTANCE;

constexpr int REAPER_PLUGIN_VERSION = 0x20E;

struct reaper_plugin_info_t {
    int caller_version;
    HWND hwnd_main;
    int (*Register)(const char* name, void* infostruct);
    void* (*GetFunc)(const char* name);
};

struct custom_action_register_t {
    int uniqueSectionId;
    const char* idStr;
    const char* name;
    void* extra;
};

using HookCommand2 = bool (*)(KbdSectionInfo* sec, int command, int val, int val2, int relmode, HWND hwnd);
using ToggleActionCallback_t = int (*)(int command_id);
using HookCustomMenu = void (*)(const char* menuidstr, void* menu, int flag);
using TimerCallback = void (*)();

#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
static_assert(offsetof(reaper_plugin_info_t, caller_version) == 0);
static_assert(offsetof(reaper_plugin_info_t, hwnd_main) == 8);
static_assert(offsetof(reaper_plugin_info_t, Register) == 16);
static_assert(offsetof(reaper_plugin_info_t, GetFunc) == 24);
static_assert(sizeof(reaper_plugin_info_t) == 32);

static_assert(offsetof(custom_action_register_t, uniqueSectionId) == 0);
static_assert(offsetof(custom_action_register_t, idStr) == 8);
static_assert(offsetof(custom_action_register_t, name) == 16);
static_assert(offsetof(custom_action_register_t, extra) == 24);
static_assert(sizeof(custom_action_register_t) == 32);
#endif

// Undo flags for Undo_EndBlock.
namespace undo_state {
constexpr int all = -1;
constexpr int trackcfg = 1;
constexpr int fx = 2;
constexpr int items = 4;
constexpr int misccfg = 8;
constexpr int freeze = 16;
constexpr int trackenv = 32;
constexpr int fxenv = 64;
constexpr int pooledenvs = 128;
}  // namespace undo_state
