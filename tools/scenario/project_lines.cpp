// Scenario lines that build and edit the project: tracks, items, envelopes and their points,
// selections, cursors, razor edits and attributes by the host's parameter names.
#include <cmath>
#include <map>
#include <optional>

#include "api/fx_edits.h"
#include "project/project.h"
#include "project/razor_areas.h"
#include "project/values.h"
#include "projectfile/project_file.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

// Asks the host afresh on each call, so a line acts on whichever project is current when it runs.
sim::Project& project(Session& session) { return session.host().currentProject(); }

// Scenario numbers count from 1 and the host's lists from 0, so callers subtract 1. Refusing
// anything below 1 here keeps that index from going negative; `what` just names the kind in the
// error.
int numberFrom(const std::string& text, const char* what) {
    const int number = toInt(text);
    if (number < 1) throw ScenarioError(std::string(what) + " numbers start at 1: " + shown(text));
    return number;
}

// The host's setters answer false for what they don't accept; this turns that into an error that
// stops the line.
void setValue(bool ok, const std::string& param) {
    if (!ok) throw ScenarioError("cannot set " + param);
}

void newProject(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "new-project");
    // The project tab stays, and with it the extension's handle of it and of its master track; the
    // tracks go, as a new project's text has none of them.
    sim::Project& target = project(session);
    const sim::Project fresh;
    // Loading an empty project's text into the existing object replaces its content while its
    // address stays the same.
    sim::projectfile::loadProjectText(target, sim::projectfile::projectText(fresh));
    target.file.clear();
    // The file name, view and grid are reset by assignment, next to what the loaded text sets.
    target.view = sim::ProjectView{};
    session.host().tabs.markClean(target);
    target.grid = sim::ProjectGrid{};
}

void track(Session& session, const Args& args) {
    const char* usage = "track [NAME] [folder=N] [height=PX] [selected=0|1] [mute=0|1] [solo=N]";
    // Both a flag and the index where the keys start. `track Drums mute=1` gives 1 and the name
    // Drums; `track mute=1` gives 0 and an empty name. A name holding '=' would be taken for a
    // key.
    const size_t first = !args.empty() && args[0].find('=') == std::string::npos ? 1 : 0;
    const auto keys = keyValues(args, first, usage);
    rejectUnknown(keys, {"folder", "height", "selected", "mute", "solo"});
    sim::Track& added = project(session).addTrack(first ? args[0] : std::string());
    // Holds the same five keys as the rejectUnknown call above, so params.at(key) finds each one.
    // A new key has to go in both.
    const std::map<std::string, const char*> params = {{"folder", "I_FOLDERDEPTH"},
                                                       {"height", "I_HEIGHTOVERRIDE"},
                                                       {"selected", "I_SELECTED"},
                                                       {"mute", "B_MUTE"},
                                                       {"solo", "I_SOLO"}};
    // The map hands the keys over in alphabetical order, whatever their order on the line.
    for (const auto& [key, value] : keys) setValue(sim::setTrackValue(added, params.at(key), toInt(value)), key);
}

void setItemKeys(sim::Item& added, std::map<std::string, std::string>& keys, double volume);

// Adds an item with one take, or with none for `takes=0`. Times, volume and the take count are
// checked before addItem; the take and its source are filled in next, and the item's own keys go
// last through setItemKeys.
void item(Session& session, const Args& args) {
    const char* usage = "item TRACK START END [key=value...]";
    if (args.size() < 3) throw ScenarioError(std::string("usage: ") + usage);
    auto keys = keyValues(args, 3, usage);
    rejectUnknown(
        keys, {"name",   "file",    "channels",    "length",       "offset",       "playrate",      "midi",
               "fadein", "fadeout", "fadein-auto", "fadeout-auto", "fadein-shape", "fadeout-shape", "vol",
               "mute",   "lock",    "loop",        "selected",     "snap",         "takes"});
    sim::Track& owner = trackRef(session, args[0]);
    const double start = toNumber(args[1]);
    const double end = toNumber(args[2]);
    // Written as a negation so that a NaN is refused too.
    if (!(end > start)) throw ScenarioError("an item ends after it starts");
    const double length = holdable(end - start, "an item's length");
    // Turns decibels into a gain factor, 10^(dB/20): `vol=0` gives 1 and `vol=-20` gives 0.1. A
    // very large number of decibels overflows to infinity, hence holdable.
    const double volume = keys.count("vol") ? holdable(std::pow(10.0, toNumber(keys["vol"]) / 20.0),
                                                       "a volume of " + shown(keys["vol"]) + " dB")
                                            : 1.0;
    // The number given for a key, or the fallback when the line lacks that key.
    auto number = [&](const char* key, double fallback) {
        auto found = keys.find(key);
        return found == keys.end() ? fallback : toNumber(found->second);
    };
    sim::Project& target = project(session);
    const int takes = keys.count("takes") ? toInt(keys["takes"]) : 1;
    if (takes != 0 && takes != 1) throw ScenarioError("an item is added with 0 or 1 takes");
    // These keys describe the take or its source, so without a take there is nowhere to put them.
    // They are refused before the item is added.
    for (const char* key : {"name", "file", "channels", "length", "offset", "playrate", "midi"}) {
        if (takes == 0 && keys.count(key))
            throw ScenarioError(std::string("an item without a take has no ") + key);
    }
    sim::Item& added = target.addItem(owner, start, length);
    if (takes == 0) {
        keys.erase("takes");
        setItemKeys(added, keys, volume);
        return;
    }
    sim::Take& take = target.addTake(added);
    take.name = keys.count("name") ? keys["name"] : std::string();
    // Set before the source's length is worked out, as the default length below reads
    // take.playRate.
    setValue(sim::setTakeValue(take, "D_PLAYRATE", number("playrate", 1.0)), "playrate");
    take.offset = number("offset", 0.0);
    sim::Source& source = *take.source;
    if (number("midi", 0) != 0) source.type = "MIDI";
    // A given file wins. Otherwise a named audio take gets a file after its name, `name=Kick`
    // giving Kick.wav, and an unnamed or MIDI take gets none. The type has to be set before this
    // line because isMidi is asked here.
    source.file = keys.count("file") ? keys["file"] : take.name.empty() || source.isMidi() ? "" : take.name + ".wav";
    source.channels = toInt(keys.count("channels") ? keys["channels"] : "2");
    if (source.channels < 1) throw ScenarioError("a source has at least one channel");
    // By default the source reaches just as far as the item plays: offset 1, length 4 and playrate
    // 2 give 1 + 4 * 2 = 9.
    source.length = holdable(number("length", take.offset + length * take.playRate), "the source's length");
    // Makes the file known to the host with this length and these channels, so a later `take` line
    // naming the same file can pick them up.
    if (!source.file.empty()) session.host().media.add(source.file, {source.length, source.channels, {}});
    setItemKeys(added, keys, volume);
}

// The item's own keys of an `item` line.
void setItemKeys(sim::Item& added, std::map<std::string, std::string>& keys, double volume) {
    // The keys of an `item` line by the host's parameter names. `vol` is not among them because
    // its decibels are converted by the caller.
    const std::map<std::string, const char*> params = {
        {"fadein", "D_FADEINLEN"},       {"fadeout", "D_FADEOUTLEN"},       {"fadein-auto", "D_FADEINLEN_AUTO"},
        {"fadeout-auto", "D_FADEOUTLEN_AUTO"}, {"fadein-shape", "C_FADEINSHAPE"}, {"fadeout-shape", "C_FADEOUTSHAPE"},
        {"mute", "B_MUTE"},              {"lock", "C_LOCK"},                {"loop", "B_LOOPSRC"},
        {"selected", "B_UISEL"},         {"snap", "D_SNAPOFFSET"},
    };
    // Goes through the known parameters, not the given keys, so the take's keys in the same map
    // are passed over. The caller has already refused unknown ones.
    for (const auto& [key, param] : params) {
        if (keys.count(key)) setValue(sim::setItemValue(added, param, toNumber(keys[key])), key);
    }
    // Without the key the item keeps the volume it was added with.
    if (keys.count("vol")) added.volume = volume;
}

// The owner of an envelope: a track "N" or the active take of an item "T:I".
sim::Envelope& ensureEnvelope(Session& session, const std::string& owner, const std::string& name) {
    // An envelope that exists is reused, so several `point` lines with the same owner and name
    // fill one envelope.
    if (sim::Envelope* found = envelopeRef(session, owner, name)) return *found;
    sim::Project& target = project(session);
    int fx = 0, parameter = 0;
    if (fxEnvelopeNumbers(name, fx, parameter)) {
        // A colon marks the owner as an item, whose take is meant; without one it is a track
        // number. The FX and parameter numbers count from 1 in the name and from 0 in the call.
        sim::Envelope* made = owner.find(':') == std::string::npos
                                  ? sim::fxEnvelope(trackRef(session, owner), fx - 1, parameter - 1, true)
                                  : sim::fxEnvelope(takeRef(session, owner), fx - 1, parameter - 1, true);
        if (!made) throw ScenarioError(shown(owner) + " has no FX parameter " + shown(name));
        return *made;
    }
    if (owner.find(':') == std::string::npos) {
        // The chunk name serves twice: an empty one means a track has no envelope of that name,
        // and otherwise addEnvelope needs it.
        const std::string chunk = sim::trackEnvelopeChunkName(name);
        if (chunk.empty()) throw ScenarioError("a track has no envelope " + shown(name));
        return target.addEnvelope(trackRef(session, owner), name, chunk);
    }
    const std::string chunk = sim::takeEnvelopeChunkName(name);
    if (chunk.empty()) throw ScenarioError("a take has no envelope " + shown(name));
    return target.addEnvelope(takeRef(session, owner), name, chunk);
}

// The strict counterpart of ensureEnvelope, for `select envelope` and `razor`, which refer to an
// envelope and must not create one.
sim::Envelope& existingEnvelope(Session& session, const std::string& owner, const std::string& name) {
    sim::Envelope* found = envelopeRef(session, owner, name);
    if (!found) throw ScenarioError(shown(owner) + " has no envelope " + shown(name));
    return *found;
}

// Accepts 0 and 1 alone, so a mistyped 2 is an error and doesn't count as true.
bool flag(const std::string& text) {
    const int value = toInt(text);
    if (value != 0 && value != 1) throw ScenarioError("0 or 1, not " + shown(text));
    return value == 1;
}

void envelope(Session& session, const Args& args) {
    const char* usage = "envelope TRACK|T:I NAME [visible=0|1] [lane=0|1]";
    if (args.size() < 2) throw ScenarioError(std::string("usage: ") + usage);
    const auto keys = keyValues(args, 2, usage);
    rejectUnknown(keys, {"visible", "lane"});
    // The envelope is made even when no key follows, so `envelope 1 NAME` is enough to create one.
    // Its visible and lane settings change just for the keys given.
    sim::Envelope& target = ensureEnvelope(session, args[0], args[1]);
    if (keys.count("visible")) target.visible = flag(keys.at("visible"));
    if (keys.count("lane")) target.lane = flag(keys.at("lane"));
    project(session).changed();
}

void automationItem(Session& session, const Args& args) {
    expectArgs(args, 4, 4, "automation-item TRACK|T:I NAME START LENGTH");
    sim::Envelope& target = ensureEnvelope(session, args[0], args[1]);
    sim::AutomationItem added;
    added.position = toNumber(args[2]);
    added.length = toNumber(args[3]);
    if (!(added.length > 0)) throw ScenarioError("an automation item has a length");
    holdable(added.position + added.length, "an automation item's end");
    // Appended without sorting, so the K of `point ... item=K` counts automation items in the
    // order they were added, whatever their positions.
    target.automationItems.push_back(added);
    project(session).changed();
}

void point(Session& session, const Args& args) {
    const char* usage = "point TRACK|T:I NAME TIME VALUE [SHAPE] [TENSION] [selected=0|1] [item=K]";
    if (args.size() < 4) throw ScenarioError(std::string("usage: ") + usage);
    // The first four words are required. Up to two more count as shape and tension until a word
    // holds '=': `point 1 NAME 0 1 2 selected=1` stops at 5, so the shape is 2 and the keys start
    // at index 5. A tension therefore needs a shape before it.
    size_t positional = 4;
    while (positional < args.size() && positional < 6 && args[positional].find('=') == std::string::npos) {
        ++positional;
    }
    const auto keys = keyValues(args, positional, usage);
    rejectUnknown(keys, {"selected", "item"});
    sim::Envelope& target = ensureEnvelope(session, args[0], args[1]);
    sim::EnvelopePoint added;
    added.time = toNumber(args[2]);
    added.value = toNumber(args[3]);
    if (positional > 4) added.shape = toInt(args[4]);
    if (added.shape < 0 || added.shape > 5) throw ScenarioError("a point shape is 0..5");
    if (positional > 5) added.tension = toNumber(args[5]);
    if (keys.count("selected")) added.selected = flag(keys.at("selected"));
    // The point goes to the envelope itself unless item=K redirects it to the points of that
    // automation item.
    sim::EnvelopePoints* points = &target.points;
    if (keys.count("item")) {
        const int k = numberFrom(keys.at("item"), "automation item");
        if (static_cast<size_t>(k) > target.automationItems.size()) {
            throw ScenarioError("no automation item " + shown(keys.at("item")));
        }
        points = &target.automationItems[static_cast<size_t>(k - 1)].points;
    }
    // Inserted at the index found for its time instead of appended, so the list needs no sorting
    // afterwards.
    points->insert(points->begin() + static_cast<long>(sim::insertionIndex(*points, added.time)), added);
    project(session).changed();
}

// Many points at once, for big envelopes: COUNT points from START, STEP apart, all at VALUE.
void points(Session& session, const Args& args) {
    expectArgs(args, 6, 6, "points TRACK|T:I NAME COUNT START STEP VALUE");
    const int count = toInt(args[2]);
    if (count < 1 || count > 10000000) throw ScenarioError("1 to 10000000 points");
    const double start = toNumber(args[3]);
    const double step = toNumber(args[4]);
    const double value = toNumber(args[5]);
    if (!(step > 0)) throw ScenarioError("points are a positive step apart");
    // The step is positive, so the last point has the greatest time and checking it covers the
    // rest. With count 5, start 0 and step 0.5 it lies at 0.5 * 4 = 2.
    holdable(start + step * (count - 1), "the last point's time");
    sim::Envelope& target = ensureEnvelope(session, args[0], args[1]);
    sim::EnvelopePoints added;
    added.reserve(static_cast<size_t>(count));
    // Each time is worked out from the index; adding the step again and again would let rounding
    // errors pile up.
    for (int i = 0; i < count; ++i) added.push_back(sim::EnvelopePoint{start + step * i, value});
    // Appended in one go and sorted once, as the new points may fall between existing ones;
    // finding a place for each in turn would be slow for millions.
    target.points.insert(target.points.end(), added.begin(), added.end());
    sim::sortPoints(target.points);
    project(session).changed();
}

void set(Session& session, const Args& args) {
    const char* usage =
        "set track N PARAM VALUE | set item T:I PARAM VALUE | set take T:I[.K] PARAM VALUE | "
        "set master PARAM VALUE";
    // The master needs no number, so this form is one word shorter and has to be handled before
    // the check for four words.
    if (!args.empty() && args[0] == "master") {
        expectArgs(args, 3, 3, usage);
        if (!sim::setTrackValue(*project(session).master, args[1], toNumber(args[2])))
            throw ScenarioError("cannot set " + shown(args[1]) + " of the master to " + shown(args[2]));
        return;
    }
    expectArgs(args, 4, 4, usage);
    const double value = toNumber(args[3]);
    bool ok = false;
    if (args[0] == "track") {
        ok = sim::setTrackValue(trackRef(session, args[1]), args[2], value);
    } else if (args[0] == "item") {
        sim::Item& target = itemRef(session, args[1]);
        // Kept for the undo below. Dereferencing it there relies on itemValue being able to read
        // any parameter that setItemValue accepts.
        const std::optional<double> before = sim::itemValue(target, args[2]);
        ok = sim::setItemValue(target, args[2], value);
        // A position or length each finite can still put the end beyond what a project holds.
        const double end = target.end();
        // A position and a length of 1e308 are both finite, but their sum overflows to infinity.
        // The old value goes back before holdable is handed the bad end, so the item isn't left
        // with it.
        if (ok && !std::isfinite(end)) {
            sim::setItemValue(target, args[2], *before);
            holdable(end, "the end of item " + shown(args[1]));
        }
    } else if (args[0] == "take") {
        ok = sim::setTakeValue(takeRef(session, args[1]), args[2], value);
    } else {
        throw ScenarioError("set track, set item, set take or set master");
    }
    if (!ok) throw ScenarioError("cannot set " + shown(args[2]) + " to " + shown(args[3]));
}

// Replaces a selection; it doesn't add to one. `select items` leaves the tracks as they are and
// `select tracks` the items, while `select none` clears both and the selected envelope.
void select(Session& session, const Args& args) {
    if (args.empty()) throw ScenarioError("usage: select items T:I... | select tracks N... | select none");
    sim::Project& target = project(session);
    const std::string what = args[0];
    // Handled apart and returns early, so the selected items and tracks stay.
    if (what == "envelope") {
        expectArgs(args, 3, 3, "select envelope TRACK|T:I NAME");
        target.selectedEnvelope = &existingEnvelope(session, args[1], args[2]);
        target.changed();
        return;
    }
    if (what != "items" && what != "tracks" && what != "none") {
        throw ScenarioError("select items, select tracks, select envelope or select none");
    }
    if (what == "none" && args.size() > 1) throw ScenarioError("usage: select none");
    // Resolve every reference before changing anything, so a bad one leaves the selection as it was.
    std::vector<sim::Item*> items;
    std::vector<sim::Track*> tracks;
    for (size_t i = 1; i < args.size(); ++i) {
        if (what == "items") items.push_back(&itemRef(session, args[i]));
        else tracks.push_back(&trackRef(session, args[i]));
    }
    // `none` passes this test and the one for tracks with both lists empty, so it clears and
    // selects nothing. `select items` without references likewise just clears the items.
    if (what != "tracks") {
        for (const auto& track : target.tracks) {
            for (const auto& each : track->items) each->selected = false;
        }
        for (sim::Item* each : items) each->selected = true;
    }
    if (what != "items") {
        // The master is held apart from target.tracks, so the loop doesn't reach it.
        target.master->selected = false;
        for (const auto& track : target.tracks) track->selected = false;
        for (sim::Track* each : tracks) each->selected = true;
    }
    if (what == "none") target.selectedEnvelope = nullptr;
    target.selectionChanged();
}

void cursor(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "cursor TIME");
    project(session).cursor = toNumber(args[0]);
    project(session).changed();
    ++project(session).viewChanges;  // the user's click on the ruler is no edit
}

sim::TimeRange rangeOf(const Args& args, const char* usage) {
    expectArgs(args, 2, 2, usage);
    const double start = toNumber(args[0]);
    const double end = toNumber(args[1]);
    // An equal start and end pass, which gives an empty range.
    if (end < start) throw ScenarioError("a range ends after it starts");
    return {start, end};
}

void timeSelection(Session& session, const Args& args) {
    // rangeOf throws on a bad range before the assignment takes place, so the old time selection
    // is kept.
    project(session).timeSelection = rangeOf(args, "time-selection START END");
    project(session).changed();
}

void loop(Session& session, const Args& args) {
    project(session).loop = rangeOf(args, "loop START END");
    project(session).changed();
}

void tempo(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "tempo BPM");
    const double bpm = toNumber(args[0]);
    if (!(bpm > 0)) throw ScenarioError("a tempo is above 0");
    project(session).tempo = bpm;
    project(session).changed();
}

void razor(Session& session, const Args& args) {
    expectArgs(args, 3, 4, "razor TRACK START END [ENVELOPE-NAME]");
    sim::Track& target = trackRef(session, args[0]);
    sim::RazorArea area;
    area.start = toNumber(args[1]);
    area.end = toNumber(args[2]);
    if (!(area.end > area.start)) throw ScenarioError("a razor area ends after it starts");
    if (args.size() == 4) {
        // With a fourth word the area carries the guid of that envelope, looked up on the same
        // track. An unknown name ends the line before the track's razor text is touched.
        area.guid = existingEnvelope(session, args[0], args[3]).guid;
        area.fields = 3;
    }
    // A track keeps its areas as one text with commas between them. A second `razor` line adds to
    // the first, and the check avoids a leading comma.
    if (!target.razorEdits.empty()) target.razorEdits += ",";
    target.razorEdits += sim::razorAreaText(area);
    project(session).changed();
}

void razorText(Session& session, const Args& args) {
    expectArgs(args, 2, 2, "razor-text TRACK TEXT");
    // Replaces the track's whole razor text with the word as given, without checking its form,
    // whereas `razor` builds the text from numbers and appends it.
    trackRef(session, args[0]).razorEdits = args[1];
    project(session).changed();
}

// "T:I" split in two numbers from 1.
std::pair<int, int> itemNumbers(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) throw ScenarioError("an item is TRACK:ITEM, not " + shown(text));
    // "2:3" has its colon at index 1 and gives {2, 3}. Both halves go through numberFrom, so
    // callers get numbers of at least 1.
    return {numberFrom(text.substr(0, colon), "track"), numberFrom(text.substr(colon + 1), "item")};
}

}  // namespace

// "key=value" words after the positional ones.
std::map<std::string, std::string> keyValues(const Args& args, size_t from, const char* usage) {
    std::map<std::string, std::string> keys;
    for (size_t i = from; i < args.size(); ++i) {
        // Splits at the first '=', so a value may hold more of them: "name=a=b" gives name and
        // "a=b". "name=" gives an empty value, while "=x" has no key and is refused.
        const size_t equals = args[i].find('=');
        if (equals == std::string::npos || equals == 0) throw ScenarioError(std::string("usage: ") + usage);
        // A key given twice keeps its last value.
        keys[args[i].substr(0, equals)] = args[i].substr(equals + 1);
    }
    return keys;
}

// keyValues takes any key, so the lines call this straight after it, before they change the
// project; a misspelled key then stops the line instead of being ignored.
void rejectUnknown(const std::map<std::string, std::string>& keys, std::initializer_list<const char*> known) {
    for (const auto& entry : keys) {
        bool found = false;
        for (const char* name : known) found = found || entry.first == name;
        if (!found) throw ScenarioError("unknown key: " + shown(entry.first));
    }
}

sim::Track& trackRef(Session& session, const std::string& text) {
    const int number = numberFrom(text, "track");
    // A null result means the project has no such track. Callers get a reference and need no check
    // of their own.
    sim::Track* found = project(session).track(number - 1);
    if (!found) throw ScenarioError("no track " + shown(text));
    return *found;
}

sim::Item& itemRef(Session& session, const std::string& text) {
    const auto [trackNumber, itemNumber] = itemNumbers(text);
    // Passes the number back as text so that trackRef does the lookup and reports a missing track.
    const sim::Track& owner = trackRef(session, std::to_string(trackNumber));
    // itemNumber is at least 1, so the cast is sound and itemNumber - 1 stays within the list.
    if (static_cast<size_t>(itemNumber) > owner.items.size()) throw ScenarioError("no item " + shown(text));
    return *owner.items[static_cast<size_t>(itemNumber - 1)];
}

sim::Take& takeRef(Session& session, const std::string& text) {
    const size_t dot = text.find('.');
    // Without a dot, `dot` is npos and substr returns the whole text. "1:2.3" means take 3 of item
    // 1:2, and "1:2" the active take of that item.
    const sim::Item& owner = itemRef(session, text.substr(0, dot));
    if (dot == std::string::npos) {
        // An item added with `takes=0` has no active take to return.
        if (!owner.active()) throw ScenarioError("item " + shown(text) + " has no take");
        return *owner.active();
    }
    const int number = numberFrom(text.substr(dot + 1), "take");
    if (static_cast<size_t>(number) > owner.takes.size()) throw ScenarioError("no take " + shown(text));
    return *owner.takes[static_cast<size_t>(number - 1)];
}

// Returns null when the owner lacks the envelope, which lets ensureEnvelope create it and
// existingEnvelope report it. An owner that doesn't exist still throws.
sim::Envelope* envelopeRef(Session& session, const std::string& owner, const std::string& name) {
    int fx = 0, parameter = 0;
    if (fxEnvelopeNumbers(name, fx, parameter)) {
        const bool onTrack = owner.find(':') == std::string::npos;
        const sim::FxChain& chain = onTrack ? trackRef(session, owner).fx : takeRef(session, owner).fx;
        // An FX number beyond the chain counts as a missing envelope. The check has to come before
        // the chain is indexed below.
        if (static_cast<size_t>(fx) > chain.fx.size()) return nullptr;
        // The envelope is looked up by the guid of the FX, so the number in the name means the FX
        // now in that place of the chain.
        const std::string& guid = chain.fx[static_cast<size_t>(fx - 1)].guid;
        return onTrack ? sim::findFxEnvelope(trackRef(session, owner).envelopes, guid, parameter - 1)
                       : sim::findFxEnvelope(takeRef(session, owner).envelopes, guid, parameter - 1);
    }
    if (owner.find(':') == std::string::npos) return sim::findEnvelope(trackRef(session, owner), name);
    return sim::findEnvelope(takeRef(session, owner), name);
}

// The first word of a scenario line picks the function here, and the function's args start with
// the word after it.
void addProjectLines(LineTable& table) {
    table["new-project"] = &newProject;
    table["track"] = &track;
    table["item"] = &item;
    table["envelope"] = &envelope;
    table["automation-item"] = &automationItem;
    table["point"] = &point;
    table["points"] = &points;
    table["set"] = &set;
    table["select"] = &select;
    table["cursor"] = &cursor;
    table["time-selection"] = &timeSelection;
    table["loop"] = &loop;
    table["tempo"] = &tempo;
    table["razor"] = &razor;
    table["razor-text"] = &razorText;
}

}  // namespace owl
