#include "values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arrange_view.h"
#include "project.h"

namespace sim {

namespace {

// The nearest int, a value beyond the range of int taken as its end.
int toInt(double value) {
    if (!std::isfinite(value)) return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

void count(Project* project) {
    if (project) project->changed();
}

void countStructure(Project* project) {
    if (project) project->structureChanged();
}

void countSelection(Project* project) {
    if (project) project->selectionChanged();
}

}  // namespace

std::optional<double> trackValue(Track& track, const std::string& name) {
    Project* project = track.project;
    if (name == "B_MUTE") return track.mute ? 1 : 0;
    if (name == "I_SOLO") return track.solo;
    if (name == "I_SELECTED") return track.selected ? 1 : 0;
    if (name == "I_FOLDERDEPTH") return track.folderDepth;
    if (name == "I_FOLDERCOMPACT") return track.folderCompact;
    if (name == "I_SPACER") return track.spacer;
    if (name == "I_HEIGHTOVERRIDE") return std::clamp(track.heightOverride, 0, kMaxTrackHeight);
    if (name == "I_TCPH") return rowHeight(track);
    if (name == "I_NCHAN") return track.channels;
    if (name == "I_AUTOMODE") return track.automationMode;
    if (name == "D_VOL") return track.volume;
    if (name == "D_PAN") return track.pan;
    if (name == "IP_TRACKNUMBER") {
        if (track.master) return -1;
        return project ? project->trackNumber(track) + 1 : 0;
    }
    return std::nullopt;
}

static bool writeTrackValue(Track& track, const std::string& name, double value) {
    Project* project = track.project;
    const int whole = toInt(value);
    if (name == "B_MUTE") {
        track.mute = value != 0;
    } else if (name == "I_SOLO") {
        track.solo = whole;
    } else if (name == "I_SELECTED") {
        track.selected = whole != 0;
        countSelection(project);
        return true;
    } else if (name == "I_FOLDERDEPTH") {
        if (track.master) return false;
        track.folderDepth = whole;
        countStructure(project);
        return true;
    } else if (name == "I_FOLDERCOMPACT") {
        track.folderCompact = std::clamp(whole, 0, 2);
    } else if (name == "I_SPACER") {
        track.spacer = whole != 0;
    } else if (name == "I_HEIGHTOVERRIDE") {
        track.heightOverride = std::clamp(whole, 0, kMaxTrackHeight);
    } else if (name == "I_NCHAN") {
        // 2..128, even.
        track.channels = std::clamp(whole + (whole & 1), 2, 128);
    } else if (name == "I_AUTOMODE") {
        track.automationMode = std::clamp(whole, 0, 5);
    } else if (name == "D_VOL") {
        track.volume = std::max(0.0, value);
    } else if (name == "D_PAN") {
        track.pan = std::clamp(value, -1.0, 1.0);
    } else {
        return false;
    }
    count(project);
    return true;
}

std::optional<double> itemValue(const Item& item, const std::string& name) {
    if (name == "D_POSITION") return item.position;
    if (name == "D_LENGTH") return item.length;
    if (name == "D_SNAPOFFSET") return item.snapOffset;
    if (name == "B_UISEL") return item.selected ? 1 : 0;
    if (name == "B_MUTE") return item.mute ? 1 : 0;
    if (name == "C_LOCK") return item.lock;
    if (name == "B_LOOPSRC") return item.loopSource ? 1 : 0;
    if (name == "D_VOL") return item.volume;
    if (name == "D_FADEINLEN") return item.fadeIn.length;
    if (name == "D_FADEOUTLEN") return item.fadeOut.length;
    if (name == "D_FADEINLEN_AUTO") return item.fadeIn.autoLength;
    if (name == "D_FADEOUTLEN_AUTO") return item.fadeOut.autoLength;
    if (name == "D_FADEINDIR") return item.fadeIn.direction;
    if (name == "D_FADEOUTDIR") return item.fadeOut.direction;
    if (name == "C_FADEINSHAPE") return item.fadeIn.shape;
    if (name == "C_FADEOUTSHAPE") return item.fadeOut.shape;
    if (name == "I_CURTAKE") return item.activeTake;
    if (name == "IP_ITEMNUMBER") return item.track ? itemIndex(*item.track, item) : -1;
    return std::nullopt;
}

static bool writeItemValue(Item& item, const std::string& name, double value) {
    Project* project = projectOf(&item);
    const int whole = toInt(value);
    auto setFade = [&](Fade& fade, const std::string& part) {
        if (part == "LEN") fade.length = std::max(0.0, value);
        else if (part == "LEN_AUTO") fade.autoLength = value < 0 ? -1.0 : value;
        else if (part == "DIR") fade.direction = std::clamp(value, -1.0, 1.0);
        else return false;
        return true;
    };
    if (name == "D_POSITION") {
        if (!std::isfinite(value)) return false;
        if (project) {
            project->moveItem(item, value);
        } else {
            const double old = item.position;
            item.position = value;
            if (item.track) reorderItem(*item.track, item, old);
        }
        return true;
    }
    if (name == "B_UISEL") {
        item.selected = value != 0;
        if (project) project->itemSelectionChanged(item);
        return true;
    }
    if (name == "D_LENGTH") {
        item.length = std::isfinite(value) ? std::max(0.0, value) : item.length;
    } else if (name == "D_SNAPOFFSET") {
        item.snapOffset = std::max(0.0, value);
    } else if (name == "B_MUTE") {
        item.mute = value != 0;
    } else if (name == "C_LOCK") {
        item.lock = whole;
    } else if (name == "B_LOOPSRC") {
        item.loopSource = value != 0;
    } else if (name == "D_VOL") {
        item.volume = std::max(0.0, value);
    } else if (name.rfind("D_FADEIN", 0) == 0 && setFade(item.fadeIn, name.substr(8))) {
    } else if (name.rfind("D_FADEOUT", 0) == 0 && setFade(item.fadeOut, name.substr(9))) {
    } else if (name == "C_FADEINSHAPE") {
        item.fadeIn.shape = std::clamp(whole, 0, 6);
    } else if (name == "C_FADEOUTSHAPE") {
        item.fadeOut.shape = std::clamp(whole, 0, 6);
    } else if (name == "I_CURTAKE") {
        if (whole < 0 || static_cast<size_t>(whole) >= item.takes.size()) return false;
        item.activeTake = whole;
    } else {
        return false;
    }
    count(project);
    return true;
}

std::optional<double> takeValue(const Take& take, const std::string& name) {
    if (name == "D_STARTOFFS") return take.offset;
    if (name == "D_PLAYRATE") return take.playRate;
    if (name == "D_VOL") return take.volume;
    if (name == "D_PAN") return take.pan;
    if (name == "D_PITCH") return take.pitch;
    if (name == "B_PPITCH") return take.preservePitch ? 1 : 0;
    if (name == "I_CHANMODE") return take.channelMode;
    if (name == "IP_TAKENUMBER") {
        if (!take.item) return -1;
        const auto& takes = take.item->takes;
        for (size_t i = 0; i < takes.size(); ++i) {
            if (takes[i].get() == &take) return static_cast<double>(i);
        }
        return -1;
    }
    return std::nullopt;
}

static bool writeTakeValue(Take& take, const std::string& name, double value) {
    if (!std::isfinite(value)) return false;
    if (name == "D_STARTOFFS") {
        take.offset = value;
    } else if (name == "D_PLAYRATE") {
        if (value <= 0) return false;
        take.playRate = value;
    } else if (name == "D_VOL") {
        take.volume = value;  // negative: polarity flipped
    } else if (name == "D_PAN") {
        take.pan = std::clamp(value, -1.0, 1.0);
    } else if (name == "D_PITCH") {
        take.pitch = value;
    } else if (name == "B_PPITCH") {
        take.preservePitch = value != 0;
    } else if (name == "I_CHANMODE") {
        take.channelMode = std::max(0, toInt(value));
    } else {
        return false;
    }
    count(projectOf(&take));
    return true;
}

// A write moves the change count only when it changes the value: one that leaves the value as it was
// (after the clamping of the write) takes its count back.
template <class Object, class Read, class Write>
static bool countedWrite(Object& object, const std::string& name, double value, Read read, Write write) {
    Project* project = projectOf(&object);
    const int count = project ? project->stateChangeCount : 0;
    const std::optional<double> before = read(object, name);
    if (!write(object, name, value)) return false;
    if (project && read(object, name) == before) project->stateChangeCount = count;
    return true;
}

bool setTrackValue(Track& track, const std::string& name, double value) {
    return countedWrite(track, name, value, &trackValue, &writeTrackValue);
}

bool setItemValue(Item& item, const std::string& name, double value) {
    return countedWrite(item, name, value, &itemValue, &writeItemValue);
}

bool setTakeValue(Take& take, const std::string& name, double value) {
    return countedWrite(take, name, value, &takeValue, &writeTakeValue);
}

}  // namespace sim
