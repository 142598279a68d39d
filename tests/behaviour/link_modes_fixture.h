// Scenarios on the link modes: the timer toggles switched to exactly the set a test names, and the
// pieces of the project the modes keep in step.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {

// Every timer toggle of the options, envelope and razor edit families, in their order of registration.
inline const Strings kTimerModes = {
    "OB_LINKPLAYEDIT",          "OB_EDITINSERTION",     "OB_LINKEDITANDMOUSE",     "OB_LINKTRACKEDIT",
    "OB_LINKCURSORTOSELECTION", "OB_LINKRAZOR2TIMESEL", "ZAV_AUTOSHOWLASTTOUCHED", "OB_LINKRAZOR2FOLDER",
    "OB_AUTOSPLITRAZOR",        "OB_LINKRAZORITEMS",
};

class LinkModesTest : public ScenarioFixture {
protected:
    // Switches the timer modes so that exactly `on` run.
    void modes(std::initializer_list<const char*> on) {
        for (const std::string& mode : kTimerModes) {
            const bool wanted = std::find(on.begin(), on.end(), mode) != on.end();
            const bool running = column("toggle " + mode, "state") == Strings{"1"};
            if (wanted != running) scenario("action " + mode + "\n");
        }
        commands();
    }

    // The numbers of the selected tracks, from 1.
    Strings selectedTracks() {
        Strings numbers;
        const Strings selected = column("tracks", "selected");
        for (size_t i = 0; i < selected.size(); ++i) {
            if (selected[i] == "1") numbers.push_back(std::to_string(i + 1));
        }
        return numbers;
    }

    // The selected items as "T:I".
    Strings selectedItems() {
        Strings names;
        const sim::Project& project = simHost().currentProject();
        for (size_t t = 0; t < project.tracks.size(); ++t) {
            const auto& items = project.tracks[t]->items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i]->selected) names.push_back(std::to_string(t + 1) + ":" + std::to_string(i + 1));
            }
        }
        return names;
    }

    // Each track's razor text as the host holds it.
    Strings razorTexts() {
        Strings texts;
        for (const auto& track : simHost().currentProject().tracks) texts.push_back(track->razorEdits);
        return texts;
    }

    std::string projectValue(const std::string& key) { return column("project", key).at(0); }
    int changes() { return std::stoi(projectValue("changes")); }
};

}  // namespace owltest
