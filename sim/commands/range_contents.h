// What spans of time hold, copied or cut to the host's clipboard: the razor areas of a project, or the
// time selection over the selected items. Media-lane areas hold the parts of the items inside them;
// envelope-lane areas hold their envelope's own points. On the clipboard the parts keep their places
// relative to the start of the span (the earliest media-lane area's start) and to the first track
// with a part.
#pragma once

namespace sim {

struct Clipboard;
struct Project;
struct TimeRange;

// The parts of every item inside a media-lane area, cropped to it, replace the clipboard; the
// project stays as it is. False, with the clipboard left alone, when no track has a razor area.
bool copyRazorContents(Project& project, Clipboard& clipboard);

// The same parts, split off the unlocked items and taken off their tracks, replace the clipboard; the
// envelope-lane areas lose their envelope's own points inside them (automation items stay), and every
// razor area is cleared. False, with nothing changed, when no track has a razor area.
bool cutRazorContents(Project& project, Clipboard& clipboard);

// The parts of the selected items within the range replace the clipboard; the project stays as it is.
// False, with the clipboard left alone, when no selected item reaches into it.
bool copySelectedWithin(Project& project, Clipboard& clipboard, const TimeRange& range);

// The same parts, split off the selected unlocked items and taken off their tracks. False, with
// nothing changed, when no such item reaches into the range.
bool cutSelectedWithin(Project& project, Clipboard& clipboard, const TimeRange& range);

}  // namespace sim
