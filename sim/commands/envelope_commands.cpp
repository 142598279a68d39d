#include "commands/envelope_commands.h"

#include <string>

#include "commands/host_commands.h"
#include "project/project.h"

namespace sim {

namespace {

// Toggles the owner's envelope of that name: one that is there is shown or hidden, the other of the
// two; one it lacks is added, shown in its own lane and without points, so that it plays the owner's
// own setting.
template <class Owner>
void toggle(Project& project, Owner& owner, const std::string& name, const std::string& chunkName) {
    if (Envelope* found = findEnvelope(owner, name)) {
        found->visible = !found->visible;
        project.changed();
        return;
    }
    project.addEnvelope(owner, name, chunkName);
}

// The selected tracks are those a user can select in the track list: the master is not among them.
void toggleOnSelectedTracks(Project& project, const std::string& name) {
    const std::string chunkName = trackEnvelopeChunkName(name);
    for (Track* track : project.index().selectedTracks) toggle(project, *track, name, chunkName);
}

void toggleOnSelectedTakes(Project& project, const std::string& name) {
    const std::string chunkName = takeEnvelopeChunkName(name);
    for (Item* item : project.index().selectedItems) {
        if (Take* take = item->active()) toggle(project, *take, name, chunkName);
    }
}

}  // namespace

void defineEnvelopeCommands(HostCommands& commands) {
    // Track: toggle the volume, pan, pre-FX volume, pre-FX pan and mute envelopes.
    commands.define(40406, [](Host&, Project& project) { toggleOnSelectedTracks(project, "Volume"); });
    commands.define(40407, [](Host&, Project& project) { toggleOnSelectedTracks(project, "Pan"); });
    commands.define(40408,
                    [](Host&, Project& project) { toggleOnSelectedTracks(project, "Volume (Pre-FX)"); });
    commands.define(40409, [](Host&, Project& project) { toggleOnSelectedTracks(project, "Pan (Pre-FX)"); });
    commands.define(40867, [](Host&, Project& project) { toggleOnSelectedTracks(project, "Mute"); });
    // Track: Select mute envelope: the first selected track's, when it has one; nothing is added.
    commands.define(41871, [](Host&, Project& project) {
        const auto& selected = project.index().selectedTracks;
        Envelope* mute = selected.empty() ? nullptr : findEnvelope(*selected.front(), "Mute");
        if (!mute || project.selectedEnvelope == mute) return;
        project.selectedEnvelope = mute;
        project.changed();
    });
    // Take: toggle the volume, pan and pitch envelopes of the active take.
    commands.define(40693, [](Host&, Project& project) { toggleOnSelectedTakes(project, "Volume"); });
    commands.define(40694, [](Host&, Project& project) { toggleOnSelectedTakes(project, "Pan"); });
    commands.define(41612, [](Host&, Project& project) { toggleOnSelectedTakes(project, "Pitch"); });
}

}  // namespace sim
