#include "model/razor_edit.h"

#include <utility>

#include "model/item_queries.h"
#include "model/razor_text.h"

namespace {

constexpr const char* kRazorEdits = "P_RAZOREDITS_EXT";

// A null project is the active one.
template <class Visit>
void forEachTrack(ReaProject* project, Visit visit) {
    const int count = CountTracks(project);
    for (int i = 0; i < count; ++i) {
        if (MediaTrack* track = GetTrack(project, i)) visit(track);
    }
}

}  // namespace

std::string GetRazorText(MediaTrack* track) {
    // The host hands out its own text, whatever its length.
    const auto* text = static_cast<const char*>(GetSetMediaTrackInfo(track, kRazorEdits, nullptr));
    return text ? std::string(text) : std::string();
}

void SetRazorText(MediaTrack* track, const std::string& text) {
    // A write of the text the track already holds would still count as a change of the project,
    // which every link mode would then answer.
    const auto* current = static_cast<const char*>(GetSetMediaTrackInfo(track, kRazorEdits, nullptr));
    if (text == (current ? current : "")) return;
    GetSetMediaTrackInfo(track, kRazorEdits, const_cast<char*>(text.c_str()));
}

RazorEdit::RazorEdit(MediaTrack* track_, double start_, double end_)
    : track(track_), start(start_), end(end_) {}

void RazorEdit::GetItems() {
    if (isEnvelope) return;
    items.clear();
    ::Get(track, items, start, end);
}

void RazorEdit::SetRE() {
    if (start == end) return;
    if (start > end) std::swap(start, end);
    SetRazorText(track, JoinRazorText(FormatRazorArea(start, end, GUID, top, bottom), GetRazorText(track)));
}

void Get(std::vector<RazorEdit>& areas) {
    Get(nullptr, areas);
}

void Get(ReaProject* project, std::vector<RazorEdit>& areas) {
    // The list's elements are filled in place: a caller that keeps its list from one timer tick to
    // the next reuses their memory instead of allocating it again.
    std::size_t used = 0;
    forEachTrack(project, [&areas, &used](MediaTrack* track) {
        const auto* text = static_cast<const char*>(GetSetMediaTrackInfo(track, kRazorEdits, nullptr));
        if (!text || !*text) return;
        // The host's text is read whole before any further call to the host.
        const std::size_t first = used;
        const std::string_view whole(text);
        std::size_t pos = 0;
        for (RazorTextAreaView parsed; NextRazorArea(whole, pos, parsed);) {
            if (used == areas.size()) areas.emplace_back();
            RazorEdit& area = areas[used++];
            area.track = track;
            area.start = parsed.start;
            area.end = parsed.end;
            area.GUID.assign(parsed.guid);
            area.top = parsed.top;
            area.bottom = parsed.bottom;
            area.isEnvelope = !area.GUID.empty();
        }
        for (std::size_t i = first; i < used; ++i) {
            RazorEdit& area = areas[i];
            area.envelope = area.isEnvelope ? GetTrackEnvelopeByChunkName(track, area.GUID.c_str()) : nullptr;
            area.items.clear();
            area.GetItems();
        }
    });
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(used), areas.end());
}

void ClearRazorEdits() {
    forEachTrack(nullptr, [](MediaTrack* track) { SetRazorText(track, std::string()); });
}

bool RazorEditExists() {
    bool found = false;
    forEachTrack(nullptr, [&found](MediaTrack* track) { found = found || TrackHasRazorEdit(track); });
    return found;
}

bool TrackHasRazorEdit(MediaTrack* track) {
    const auto* text = static_cast<const char*>(GetSetMediaTrackInfo(track, kRazorEdits, nullptr));
    return text && *text;
}

void GetREBounds(const std::vector<RazorEdit>& areas, double& start, double& end) {
    bool first = true;
    for (const RazorEdit& area : areas) {
        if (first || area.start < start) start = area.start;
        if (first || area.end > end) end = area.end;
        first = false;
    }
}

void GetRazorEditTracks(std::vector<MediaTrack*>& tracks) {
    tracks.clear();
    forEachTrack(nullptr, [&tracks](MediaTrack* track) {
        if (TrackHasRazorEdit(track)) tracks.push_back(track);
    });
}

void CopyRazorEdit(MediaTrack* source, MediaTrack* destination) {
    SetRazorText(destination, GetRazorText(source));
}

void CopyRazorEdit(MediaTrack* source, const std::vector<MediaTrack*>& destinations) {
    const std::string text = GetRazorText(source);
    for (MediaTrack* destination : destinations) SetRazorText(destination, text);
}

void CopyRazorEdit(const char* text, const std::vector<MediaTrack*>& destinations) {
    const std::string copy = text ? text : "";
    for (MediaTrack* destination : destinations) SetRazorText(destination, copy);
}

void AddRazorEdit(MediaTrack* source, MediaTrack* destination) {
    const std::string front = GetRazorText(source);
    if (front.empty()) return;
    SetRazorText(destination, JoinRazorText(front, GetRazorText(destination)));
}
