#include "sweep_projects.h"

#include <algorithm>
#include <sstream>

namespace owltest {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLargeSample = "exvertus__reaper-projects__lighterfluid.rpp";

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

std::vector<SweepProject> sampleProjects(bool large) {
    const fs::path folder = fs::path(OB_SHARED_DIR) / "rpp-samples";
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::path& dir : {folder, folder / "extra"}) {
        if (!fs::is_directory(dir, error)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".rpp") continue;
            if (!large && entry.path().filename() == kLargeSample) continue;
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<SweepProject> projects;
    for (const fs::path& file : files)
        projects.push_back({file.stem().string(), "load " + quoted(file) + "\n", {}});
    return projects;
}

SweepProject generatedProject() {
    return {"generated",
            "new-project\n"
            "track Dialogue folder=1 selected=1\n"
            "track \"Dia 1\"\n"
            "track \"Dia 2\" folder=-1\n"
            "track Music\n"
            "item 2 0 4 name=a fadein=0.5 fadeout=0.5 selected=1\n"
            "item 2 4.5 8 name=b fadein=0.25 fadeout-auto=0.1 selected=1\n"
            "item 2 8 12 name=c lock=1 selected=1\n"
            "item 3 1 6 name=d fadeout=1 vol=-3 channels=2\n"
            "item 3 6 9 name=e lock=1 snap=0.5\n"
            "item 4 0 20 name=music loop=1 length=8 midi=1\n"
            "track Split\n"
            "item 5 0 2 name=f file=f.wav length=10\n"
            "item 5 2 5 name=f file=f.wav length=10 offset=2\n"
            "point 1 Volume 0 1\n"
            "point 1 Volume 10 0.5\n"
            "automation-item 1 Volume 2 3\n"
            "point 1 Volume 2.5 0.8 item=1\n"
            "point 2:1 Volume 0.5 1\n"
            "point 2:1 Volume 2 0.5\n"
            "automation-item 2:1 Volume 1 1\n"
            "point 4 Pan 0 0 selected=1\n"
            "envelope 3 Mute visible=0\n"
            "time-selection 5 7\n"
            "cursor 3\n"
            "razor 3 2 5\n"
            "razor 1 4 6 Volume\n"
            "copy\n",
            {{"hover mode", "select items 2:1\nmouse 3:1 2\n", {"OB_HOVERMODE"}}}};
}

std::vector<SelectionState> selectionStates(const std::vector<int>& itemsPerTrack, double firstItemMiddle) {
    std::ostringstream all;
    all << "select items";
    bool any = false;
    for (size_t track = 0; track < itemsPerTrack.size(); ++track) {
        for (int item = 1; item <= itemsPerTrack[track]; ++item) {
            all << ' ' << track + 1 << ':' << item;
            any = true;
        }
    }
    std::vector<SelectionState> states = {{"as it comes", "", {}}};
    std::string clear;
    for (size_t track = 1; track <= itemsPerTrack.size(); ++track)
        clear += "razor-text " + std::to_string(track) + " \"\"\n";
    clear += "time-selection 0 0\n";
    if (any) {
        states.push_back(
            {"every item",
             clear + all.str() + "\ncopy\nselect tracks 1\ncursor " + std::to_string(firstItemMiddle) + "\n",
             {}});
    }
    if (!itemsPerTrack.empty()) states.push_back({"tracks", clear + "select none\nselect tracks 1\n", {}});
    states.push_back({"nothing", clear + "select none\ncursor 1000\n", {}});
    return states;
}

}  // namespace owltest
