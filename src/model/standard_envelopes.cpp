#include "model/standard_envelopes.h"

#include <cstring>

#include "host/reaper_api.h"

namespace {

struct StandardEnvelope {
    const char* name;
    int trackCommand;  // 0: none
    int takeCommand;   // 0: none
};

constexpr StandardEnvelope kStandardEnvelopes[] = {
    {"Volume", 40406, 40693}, {"Volume (Pre-FX)", 40408, 0},
    {"Pan", 40407, 40694},    {"Pan (Pre-FX)", 40409, 0},
    {"Mute", 40867, 0},       {"Pitch", 0, 41612},
};

const StandardEnvelope* find(const char* name) {
    if (!name) return nullptr;
    for (const StandardEnvelope& envelope : kStandardEnvelopes) {
        if (std::strcmp(envelope.name, name) == 0) return &envelope;
    }
    return nullptr;
}

void run(int command) {
    if (command != 0) Main_OnCommand(command, 0);
}

}  // namespace

int TrackEnvelopeCommand(const char* name) {
    const StandardEnvelope* envelope = find(name);
    return envelope ? envelope->trackCommand : 0;
}

int TakeEnvelopeCommand(const char* name) {
    const StandardEnvelope* envelope = find(name);
    return envelope ? envelope->takeCommand : 0;
}

void AddTrackEnvelope(const char* name) {
    run(TrackEnvelopeCommand(name));
}
void AddTakeEnvelope(const char* name) {
    run(TakeEnvelopeCommand(name));
}
