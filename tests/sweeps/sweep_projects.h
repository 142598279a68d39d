// The projects a sweep runs every action on, and the selection states it runs them in. Each is
// scenario text run on a fresh session: the project first, then the state's lines.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace owltest {

struct SelectionState {
    std::string name;
    std::string lines;
    std::vector<std::string> optionsOn;  // toggles switched on while the state is swept
};

struct SweepProject {
    std::string name;
    std::string lines;                       // builds or loads the project
    std::vector<SelectionState> moreStates;  // swept after the common ones
};

inline void PrintTo(const SweepProject& project, std::ostream* out) {
    *out << project.name;
}

// The real projects of the sample folder (the large one of `extra/` only when `large` is set), in
// name order; empty when the folder is not there.
std::vector<SweepProject> sampleProjects(bool large = false);

// A project with what the samples lack: folders, selected and locked items with fades, take and track
// envelopes with automation items, a time selection, razor areas on media and envelope lanes, split
// pieces to heal, items on the clipboard; and a state in Hover Mode with the mouse over an item.
SweepProject generatedProject();

// The states to run each action in, for a project whose tracks hold these numbers of items: as the
// project comes, with every item and the first track selected and the edit cursor inside the first
// item and those items on the clipboard, with only the first track selected, and with nothing
// selected and the cursor past the end. Only the first keeps the time selection and razor areas.
std::vector<SelectionState> selectionStates(const std::vector<int>& itemsPerTrack, double firstItemMiddle);

}  // namespace owltest
