// The export's options: what the export window shows, what the export reads, and how they are kept
// in the extension-state store between uses.
#pragma once

#include <string>

struct Preferences {
    bool renderAsSubproject = true;
    bool importSubproject = false;
    bool replaceSelection = false;
    bool endWithNewProjectSelected = false;
    bool closeNewProject = true;
    bool copyTrackInfo = true;
    bool copyMasterTrack = true;
    bool copyRenderMetadata = true;
    bool copyVideoTrack = true;
    bool preserveRelativePosition = false;
    bool adjustTimecode = true;  // no control changes it
    char videoTrackName[100] = "PIX";
    int masterChannels = 2;  // 2 to 64
    char description[512] = "";

    // Overwrites the fields from the store; a key that is absent or empty leaves its fields alone.
    void LoadFromExtState();
    // Writes the four keys; the channel count is kept only until the host exits.
    void SaveToExtState() const;
};

// The store's texts of the four keys, as written and read.
struct StoredPreferences {
    std::string copy;        // "%d,%d,%d,%d,%d": track info, master, metadata, video, position
    std::string subproject;  // "%d,%d,%d,%d,%d": end selected, close, render, import, replace
    std::string pix;         // the video track name
    std::string channels;    // the master channel count, decimal
};

constexpr int kMinMasterChannels = 2;
constexpr int kMaxMasterChannels = 64;

int ClampMasterChannels(long channels);

StoredPreferences ToStored(const Preferences& prefs);
// Empty texts leave the fields they feed unchanged; missing trailing numbers count as 0.
void FromStored(const StoredPreferences& stored, Preferences& prefs);

// Import needs a rendered subproject, and replacing needs the import.
void UpdateCheckboxDependencies(Preferences& prefs);
