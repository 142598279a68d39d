// `print tracks | items | takes | razor | envelope`: the project as the host holds it, numbered as a
// user counts (track N, item T:I, take T:I.K).
#include <cmath>

#include "project/arrange_view.h"
#include "project/last_touched.h"
#include "project/project.h"
#include "project/razor_areas.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

std::string itemNumber(size_t track, size_t item) {
    return std::to_string(track + 1) + ":" + std::to_string(item + 1);
}

double decibels(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -INFINITY;
}

void printTracks(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print tracks");
    sim::Project& project = session.host().currentProject();
    project.index();
    const sim::Track* touched = sim::lastTouchedTrack(project);
    for (const auto& track : project.tracks) {
        session.print(Record(std::to_string(track->indexCache + 1))
                          .text("name", track->name)
                          .integer("selected", track->selected)
                          .integer("mute", track->mute)
                          .integer("solo", track->solo)
                          .integer("depth", track->depthCache)
                          .integer("folder", track->folderDepth)
                          .integer("height", sim::rowHeight(*track))
                          .integer("items", static_cast<long long>(track->items.size()))
                          .text("razor", track->razorEdits)
                          .integer("spacer", track->spacer)
                          .integer("compact", track->folderCompact)
                          .integer("touched", track.get() == touched));
    }
}

void printItems(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print items");
    const sim::Project& project = session.host().currentProject();
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        const auto& items = project.tracks[t]->items;
        for (size_t i = 0; i < items.size(); ++i) {
            const sim::Item& item = *items[i];
            session.print(Record(itemNumber(t, i))
                              .number("position", item.position)
                              .number("length", item.length)
                              .number("end", item.end())
                              .integer("selected", item.selected)
                              .integer("mute", item.mute)
                              .integer("lock", item.lock)
                              .integer("loop", item.loopSource)
                              .number("volume", decibels(item.volume))
                              .number("fadein", item.fadeIn.length)
                              .number("fadeout", item.fadeOut.length)
                              .number("fadein-auto", item.fadeIn.autoLength)
                              .number("fadeout-auto", item.fadeOut.autoLength)
                              .integer("fadein-shape", item.fadeIn.shape)
                              .integer("fadeout-shape", item.fadeOut.shape)
                              .number("snap", item.snapOffset)
                              .integer("takes", static_cast<long long>(item.takes.size())));
        }
    }
}

void printTakes(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print takes");
    const sim::Project& project = session.host().currentProject();
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        const auto& items = project.tracks[t]->items;
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t k = 0; k < items[i]->takes.size(); ++k) {
                const sim::Take& take = *items[i]->takes[k];
                session.print(
                    Record(itemNumber(t, i) + "." + std::to_string(k + 1))
                        .integer("active", static_cast<int>(k) == items[i]->activeTake)
                        .text("name", take.name)
                        .number("offset", take.offset)
                        .number("playrate", take.playRate)
                        .number("pitch", take.pitch)
                        .integer("chanmode", take.channelMode)
                        .integer("reverse", take.reverse)
                        .integer("channels", take.source->channels)
                        .integer("midi", take.source->isMidi())
                        .integer("stretch-markers", static_cast<long long>(take.stretchMarkers.size()))
                        .text("file", take.source->file));
            }
        }
    }
}

void printRazor(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print razor");
    const sim::Project& project = session.host().currentProject();
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        for (const sim::RazorArea& area : sim::parseRazorText(project.tracks[t]->razorEdits)) {
            session.print(Record()
                              .integer("track", static_cast<long long>(t + 1))
                              .number("start", area.start)
                              .number("end", area.end)
                              .text("guid", area.guid));
        }
    }
}

Record pointRecord(Record record, const sim::EnvelopePoint& point) {
    return record.number("time", point.time)
        .number("value", point.value)
        .integer("shape", point.shape)
        .number("tension", point.tension)
        .integer("selected", point.selected);
}

void printEnvelope(Session& session, const Args& args) {
    expectArgs(args, 2, 2, "print envelope TRACK|T:I NAME");
    const sim::Envelope* envelope = envelopeRef(session, args[0], args[1]);
    if (!envelope) throw ScenarioError(shown(args[0]) + " has no envelope " + shown(args[1]));
    for (const sim::EnvelopePoint& point : envelope->points) {
        session.print(pointRecord(Record(), point));
    }
    for (size_t k = 0; k < envelope->automationItems.size(); ++k) {
        for (const sim::EnvelopePoint& point : envelope->automationItems[k].points) {
            session.print(pointRecord(Record().integer("item", static_cast<long long>(k + 1)), point));
        }
    }
}

}  // namespace

void addProjectPrinters(PrintTable& table) {
    table["tracks"] = &printTracks;
    table["items"] = &printItems;
    table["takes"] = &printTakes;
    table["razor"] = &printRazor;
    table["envelope"] = &printEnvelope;
}

}  // namespace owl
