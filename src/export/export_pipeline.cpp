#include "export/export_pipeline.h"

#include <string>
#include <vector>

#include "core/config_var.h"
#include "export/export_range.h"
#include "export/export_tracks.h"
#include "export/render_metadata.h"
#include "host/swell_api.h"
#include "model/chunk_reading.h"
#include "model/razor_edit.h"

namespace {

constexpr const char* kUndoText = "ZAV Export Razor Edit to New Project";
constexpr const char* kMessageTitle = "Export Razor Edit";
constexpr int kSmartCopy = 41383;
constexpr int kSmartCut = 41384;
constexpr int kNewProjectTab = 40859;
constexpr int kCloseProjectTab = 40860;
constexpr int kPaste = 42398;
constexpr int kSaveAndRenderSubproject = 42332;
constexpr int kFirstSelectedTrackAsLastTouched = 40914;
constexpr int kItemsContext = 1;
constexpr int kInsertOnCurrentTrack = 0;
constexpr int kInsertOnNewTrack = 1;
constexpr int kFileNameSize = 4096;

ReaProject* LastProject() {
    return EnumProjects(CountProjects() - 1, nullptr, 0);
}

// The host's smart copy and cut act on what has the focus: the items, never whole tracks.
void RunOnItems(int command, ReaProject* project) {
    SetCursorContext(kItemsContext, nullptr);
    Main_OnCommandEx(command, 0, project);
}

void CopyMasterTrack(ReaProject* source, ReaProject* target, const Preferences& prefs) {
    MediaTrack* from = GetMasterTrack(source);
    MediaTrack* to = GetMasterTrack(target);
    std::string chunk;
    if (!from || !to || !ReadStateChunk(from, chunk)) return;
    SetTrackStateChunk(to, chunk.c_str(), true);
    if (prefs.masterChannels > 0) SetMediaTrackInfo_Value(to, "I_NCHAN", prefs.masterChannels);
}

void AdjustTimecode(double offset, double start, const Preferences& prefs) {
    SNM_SetDoubleConfigVar("projtimeoffs", prefs.preserveRelativePosition ? offset : offset + start);
    UpdateTimeline();
}

void PasteItems(ReaProject* target, int topTrack, double start, const Preferences& prefs) {
    if (topTrack < 0) return;
    MediaTrack* track = GetTrack(target, topTrack);
    if (!track) return;
    SetEditCurPos(prefs.preserveRelativePosition ? start : 0.0, true, true);
    SetOnlyTrackSelected(track);
    Main_OnCommandEx(kPaste, 0, target);
}

void RemoveEmptyTracks(ReaProject* project) {
    for (int i = CountTracks(project) - 1; i >= 0; --i) {
        MediaTrack* track = GetTrack(project, i);
        if (track && CountTrackMediaItems(track) == 0 && !TrackHasRazorEdit(track)) DeleteTrack(track);
    }
}

void SetProjectMarkers(ReaProject* project, double start, double end, const Preferences& prefs) {
    const double first = prefs.preserveRelativePosition ? start : 0.0;
    const double last = prefs.preserveRelativePosition ? end : end - start;
    AddProjectMarker(project, false, first, 0.0, "=START", 1);
    AddProjectMarker(project, false, last, 0.0, "=END", 2);
}

void SaveOrRenderSubproject(ReaProject* project, const Preferences& prefs) {
    if (prefs.renderAsSubproject)
        Main_OnCommandEx(kSaveAndRenderSubproject, 0, project);
    else
        Main_SaveProject(project, false);
}

// The rendered subproject lies next to the new project's file.
std::string SubprojectPath(ReaProject* project) {
    for (int i = 0; ReaProject* open = EnumProjects(i, nullptr, 0); ++i) {
        if (open != project) continue;
        std::vector<char> name(kFileNameSize, '\0');
        EnumProjects(i, name.data(), kFileNameSize);
        name.back() = '\0';
        return name[0] ? std::string(name.data()) + "-PROX" : std::string();
    }
    return std::string();
}

void ImportSubprojectBack(ReaProject* source, ReaProject* target, double start, double cursor, int topTrack,
                          const Preferences& prefs) {
    SelectProjectInstance(source);
    const std::string path = SubprojectPath(target);
    if (path.empty() || !file_exists(path.c_str())) {
        // Nothing was rendered (the save was cancelled, or it failed): importing would add an
        // offline item, and replacing would lose the material for good.
        ShowMessageBox(prefs.replaceSelection
                           ? "The subproject was not rendered, so it was not imported back and the exported "
                             "material was left in place."
                           : "The subproject was not rendered, so it was not imported back.",
                       kMessageTitle, 0);
        return;
    }
    // The subproject goes onto the top track of the material, or onto a new track after it.
    if (MediaTrack* top = topTrack >= 0 ? GetTrack(source, topTrack) : nullptr) {
        SetOnlyTrackSelected(top);
        Main_OnCommandEx(kFirstSelectedTrackAsLastTouched, 0, source);
    }
    if (prefs.replaceSelection) RunOnItems(kSmartCut, source);
    SetEditCurPos2(source, start, false, false);
    InsertMedia(path.c_str(), prefs.replaceSelection ? kInsertOnCurrentTrack : kInsertOnNewTrack);
    SetEditCurPos2(source, cursor, true, true);
}

void FinalizeProjectState(ReaProject* source, ReaProject* target, const Preferences& prefs) {
    if (!prefs.endWithNewProjectSelected && prefs.closeNewProject) {
        SelectProjectInstance(target);
        Main_OnCommandEx(kCloseProjectTab, 0, target);
    }
    SelectProjectInstance(prefs.endWithNewProjectSelected ? target : source);
}

}  // namespace

int CountProjects() {
    int count = 0;
    while (EnumProjects(count, nullptr, 0)) ++count;
    return count;
}

bool OKtoRun() {
    if (RazorEditExists() || CountSelectedMediaItems(nullptr) > 0) return true;
    swell::messageBox(GetMainHwnd(), "Nothing Selected!", "ERROR", 0);
    return false;
}

void RunExport(const Preferences& prefs) {
    if (!OKtoRun()) return;
    // The block belongs to the source project, whichever tab is active when the export ends.
    ReaProject* source = EnumProjects(-1, nullptr, 0);
    Undo_BeginBlock2(source);
    PreventUIRefresh(1);
    ExportRazorEditsMain(prefs);
    PreventUIRefresh(-1);
    Undo_EndBlock2(source, kUndoText, -1);
}

void ExportRazorEditsMain(const Preferences& prefs) {
    ExportRange range;
    const double cursor = GetCursorPosition();
    ReaProject* source = EnumProjects(-1, nullptr, 0);
    const double offset = GetProjectTimeOffset(source, false);
    RunOnItems(kSmartCopy, source);
    Main_OnCommandEx(kNewProjectTab, 0, source);
    ReaProject* target = LastProject();
    if (!target || target == source) {
        // Without a new tab every step below would change the source project.
        ShowMessageBox("No new project tab could be opened; nothing was exported.", kMessageTitle, 0);
        return;
    }
    if (prefs.copyRenderMetadata)
        CopyRenderMetadataFunc(source, target, prefs);
    else
        SelectProjectInstance(target);
    if (prefs.copyMasterTrack) CopyMasterTrack(source, target, prefs);
    const std::vector<int> videoTracks = CopyTracks(source, prefs);
    RangeFromRazorEdits(source, range);
    if (range.topTrack == -1) RangeFromSelectedItems(source, range);
    if (!prefs.preserveRelativePosition) MoveVideoItems(target, videoTracks, -range.start);
    if (prefs.adjustTimecode) AdjustTimecode(offset, range.start, prefs);
    PasteItems(target, range.topTrack, range.start, prefs);
    RemoveEmptyTracks(target);
    SetProjectMarkers(target, range.start, range.end, prefs);
    SaveOrRenderSubproject(target, prefs);
    target = LastProject();
    if (prefs.renderAsSubproject && prefs.importSubproject)
        ImportSubprojectBack(source, target, range.start, cursor, range.topTrack, prefs);
    FinalizeProjectState(source, target, prefs);
}
