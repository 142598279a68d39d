// The arrange view: where a project's tracks and times appear on the screen, and what lies under a
// point of it.
#pragma once

namespace sim {

struct Item;
struct Project;
struct Track;

// Where the arrange view sits on the screen: the same for every project tab.
struct ArrangeArea {
    int left = 320;  // screen x of the view's left edge (the track panels are to its left)
    int top = 80;    // screen y of the top of the first track's row (the ruler is above)
    int width = 1280;
    int height = 720;

    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// How a project tab shows its content: time runs left to right at `zoom` pixels per second from
// `scroll` at the left edge; the tracks are rows of their heights, in order, from `scrollY` pixels
// down the track list.
struct ArrangeView {
    double zoom = 100.0;
    double scroll = 0.0;
    int scrollY = 0;
};

// The tallest row a track is shown in, in pixels. A height from a project file or set through the host
// functions may be anything; the headless host keeps every height within 0..kMaxTrackHeight, so that
// row positions stay well inside the range of int even on projects of 100,000 tracks.
constexpr int kMaxTrackHeight = 2000;
// The gap a spacer (I_SPACER) opens above its track's row, in pixels.
constexpr int kSpacerHeight = 12;
// The row of a track inside a collapsed folder (I_FOLDERCOMPACT 1 on a folder above it) is at most
// this tall; inside a fully collapsed one (2) it is not shown.
constexpr int kCollapsedRowHeight = 24;

// The height the track's row is shown at (I_TCPH), within 0..kMaxTrackHeight: its height, or less
// inside a collapsed folder.
int rowHeight(const Track& track);
// Whether the track has a row: it lies in no fully collapsed folder.
bool shownInTrackList(const Track& track);
// The pixels the track takes in the track list: its row and the spacer above it, when shown.
int rowSpan(const Track& track);

double timeAtX(const ArrangeArea& area, const ArrangeView& view, int x);
// The pixel column that shows `time` (it may lie outside the view).
int xOfTime(const ArrangeArea& area, const ArrangeView& view, double time);
// The screen y of the top of the track's row (it may lie outside the view).
int rowTop(const Project& project, const ArrangeArea& area, const ArrangeView& view, const Track& track);

// What the point (x, y) of the screen shows in the current project's arrange view.
struct ArrangePoint {
    bool inView = false;     // the point lies in the arrange view
    double time = 0.0;       // the time under x, when in view
    Track* track = nullptr;  // the track whose row holds y; null below the last track
    Item* item = nullptr;    // the first of the track's items that spans `time`
};

// `allowLocked` false passes over locked items, as if they were not there.
ArrangePoint pointAt(Project& project, const ArrangeArea& area, const ArrangeView& view, int x, int y,
                     bool allowLocked);

// Scrolls the view, when needed, so that `time` and the whole row of `track` are in view.
void reveal(const Project& project, const ArrangeArea& area, ArrangeView& view, double time,
            const Track& track);

}  // namespace sim
