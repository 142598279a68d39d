// Scenario lines for FX and for where the user works: the installed plug-ins and the FX browser, FX on
// tracks and takes with their parameters, the parameter touched last, the cursor context and the grid;
// `print fx` and `print envelopes`.
#include <cmath>

#include "api/fx_edits.h"
#include "host.h"
#include "project/project.h"
#include "projectfile/fields.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

sim::Project& project(Session& session) {
    return session.host().currentProject();
}

bool isTakeOwner(const std::string& owner) {
    return owner.find(':') != std::string::npos;
}

// "rec=1" and "open=0|1" and the like after the positional words; an unknown key fails the line.
std::map<std::string, std::string> options(const Args& args, size_t from,
                                           std::initializer_list<const char*> known) {
    std::map<std::string, std::string> keys = keyValues(args, from);
    rejectUnknown(keys, known);
    return keys;
}

bool flagOf(const std::map<std::string, std::string>& keys, const char* key) {
    const auto found = keys.find(key);
    if (found == keys.end()) return false;
    const int value = toInt(found->second);
    if (value != 0 && value != 1)
        throw ScenarioError(std::string(key) + " is 0 or 1, not " + shown(found->second));
    return value == 1;
}

// The chain of a track (its input chain with `input`) or of the active take of an item.
sim::FxChain& chainOf(Session& session, const std::string& owner, bool input) {
    if (isTakeOwner(owner)) {
        if (input) throw ScenarioError("a take has no input chain");
        return takeRef(session, owner).fx;
    }
    sim::Track& track = trackRef(session, owner);
    return input ? track.inputFx : track.fx;
}

sim::Fx& fxRef(sim::FxChain& chain, const std::string& owner, const std::string& number) {
    const int k = toInt(number);
    if (k < 1 || static_cast<size_t>(k) > chain.fx.size())
        throw ScenarioError(shown(owner) + " has no FX " + shown(number));
    return chain.fx[static_cast<size_t>(k - 1)];
}

sim::FxParameter& parameterRef(sim::Fx& fx, const std::string& number) {
    const int p = toInt(number);
    if (p < 1 || static_cast<size_t>(p) > fx.parameters.size())
        throw ScenarioError(shown(fx.name) + " has no parameter " + shown(number));
    return fx.parameters[static_cast<size_t>(p - 1)];
}

void setParameter(sim::Project& target, sim::FxParameter& parameter, const std::string& text) {
    const double value = toNumber(text);
    if (value < parameter.min || value > parameter.max)
        throw ScenarioError(shown(parameter.name) + " goes from " +
                            sim::projectfile::formatNumber(parameter.min) + " to " +
                            sim::projectfile::formatNumber(parameter.max));
    if (parameter.value == value) return;
    parameter.value = value;
    target.changed();
}

void plugin(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    const auto keys = options(args, 1, {"params"});
    const int count = keys.count("params") ? toInt(keys.at("params")) : 4;
    if (count < 0 || count > 10000) throw ScenarioError("a plug-in has 0 to 10000 parameters");
    if (sim::withoutType(args[0]).empty()) throw ScenarioError("a plug-in has a name");
    session.host().plugins.install(sim::genericPlugin(args[0], count));
}

void fx(Session& session, const Args& args) {
    if (args.size() < 2) throw UsageError();
    const auto keys = options(args, 2, {"open", "rec"});
    sim::FxChain& chain = chainOf(session, args[0], flagOf(keys, "rec"));
    const sim::Plugin* installed = session.host().plugins.find(args[1]);
    if (!installed) throw ScenarioError("no installed plug-in is named " + shown(args[1]));
    // Always a new instance at the end, of exactly that plug-in.
    const int index = sim::addFxByName(&project(session), chain, session.host().plugins, installed->name, -1);
    chain.fx[static_cast<size_t>(index)].open = flagOf(keys, "open");
}

void fxParam(Session& session, const Args& args) {
    expectArgs(args, 4, 4);
    sim::Fx& target = fxRef(chainOf(session, args[0], false), args[0], args[1]);
    setParameter(project(session), parameterRef(target, args[2]), args[3]);
}

void touchFx(Session& session, const Args& args) {
    sim::Focus& focus = session.host().focus;
    if (args.size() == 1 && args[0] == "none") {
        focus.lastTouched = sim::TouchedParameter{};
        return;
    }
    if (args.size() < 3) throw UsageError();
    const size_t positional = args.size() > 3 && args[3].find('=') == std::string::npos ? 4 : 3;
    const auto keys = options(args, positional, {"rec"});
    const bool input = flagOf(keys, "rec");
    sim::Fx& target = fxRef(chainOf(session, args[0], input), args[0], args[1]);
    sim::FxParameter& parameter = parameterRef(target, args[2]);
    if (positional == 4) setParameter(project(session), parameter, args[3]);
    sim::TouchedParameter touched;
    if (isTakeOwner(args[0])) {
        touched.take = &takeRef(session, args[0]);
    } else {
        touched.track = &trackRef(session, args[0]);
    }
    touched.input = input;
    touched.fxGuid = target.guid;
    touched.parameter = toInt(args[2]) - 1;
    focus.lastTouched = touched;
}

void fxBrowser(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    sim::PluginCatalogue& plugins = session.host().plugins;
    std::vector<std::string> selected;
    if (!(args.size() == 1 && args[0] == "none")) {
        for (const std::string& name : args) {
            const sim::Plugin* found = plugins.find(name);
            if (!found) throw ScenarioError("no installed plug-in is named " + shown(name));
            selected.push_back(found->name);
        }
    }
    plugins.browserSelection = std::move(selected);
}

void grid(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    const std::string& text = args[0];
    const size_t slash = text.find('/');
    const double division = slash == std::string::npos
                                ? toNumber(text)
                                : toNumber(text.substr(0, slash)) / toNumber(text.substr(slash + 1));
    if (!(division > 0) || !std::isfinite(division))
        throw ScenarioError("a grid is a positive part of a whole note, not " + shown(text));
    project(session).grid.division = division;
}

void context(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    const std::map<std::string, int> contexts = {{"tracks", sim::CursorContext::trackPanels},
                                                 {"items", sim::CursorContext::items},
                                                 {"envelopes", sim::CursorContext::envelopes}};
    const auto found = contexts.find(args[0]);
    if (found == contexts.end())
        throw ScenarioError("a context is tracks, items or envelopes, not " + shown(args[0]));
    session.host().focus.cursorContext = found->second;
}

void printFxOf(Session& session, const std::string& owner, const sim::FxChain& chain, bool input) {
    for (size_t k = 0; k < chain.fx.size(); ++k) {
        const sim::Fx& each = chain.fx[k];
        session.print(Record(owner)
                          .integer("fx", static_cast<long long>(k + 1))
                          .text("name", each.name)
                          .integer("open", each.open)
                          .integer("bypass", each.bypass)
                          .integer("rec", input)
                          .integer("params", static_cast<long long>(each.parameters.size())));
    }
}

void printFx(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    if (isTakeOwner(args[0])) {
        printFxOf(session, args[0], takeRef(session, args[0]).fx, false);
        return;
    }
    const sim::Track& track = trackRef(session, args[0]);
    printFxOf(session, args[0], track.fx, false);
    printFxOf(session, args[0], track.inputFx, true);
}

void printEnvelopeList(Session& session, const std::string& owner,
                       const std::vector<std::unique_ptr<sim::Envelope>>& list, const sim::FxChain& chain) {
    for (const auto& envelope : list) {
        Record record(owner);
        record.text("name", envelope->name)
            .integer("visible", envelope->visible)
            .integer("lane", envelope->lane)
            .integer("active", envelope->active)
            .integer("points", static_cast<long long>(envelope->points.size()))
            .integer("items", static_cast<long long>(envelope->automationItems.size()));
        if (envelope->isFx()) {
            record.integer("fx", sim::fxIndexOf(chain, envelope->fxGuid) + 1)
                .integer("param", envelope->fxParameter + 1);
        }
        session.print(record);
    }
}

void printTrackEnvelopes(Session& session, size_t t, const sim::Track& track, bool withTakes) {
    printEnvelopeList(session, std::to_string(t + 1), track.envelopes, track.fx);
    if (!withTakes) return;
    for (size_t i = 0; i < track.items.size(); ++i) {
        const sim::Item& item = *track.items[i];
        for (size_t k = 0; k < item.takes.size(); ++k) {
            const sim::Take& take = *item.takes[k];
            std::string owner = std::to_string(t + 1) + ":" + std::to_string(i + 1);
            if (&take != item.active()) owner += "." + std::to_string(k + 1);
            printEnvelopeList(session, owner, take.envelopes, take.fx);
        }
    }
}

void printEnvelopes(Session& session, const Args& args) {
    expectArgs(args, 0, 1);
    sim::Project& target = project(session);
    if (args.empty()) {
        for (size_t t = 0; t < target.tracks.size(); ++t)
            printTrackEnvelopes(session, t, *target.tracks[t], true);
        return;
    }
    if (isTakeOwner(args[0])) {
        const sim::Take& take = takeRef(session, args[0]);
        printEnvelopeList(session, args[0], take.envelopes, take.fx);
        return;
    }
    const sim::Track& track = trackRef(session, args[0]);
    printTrackEnvelopes(session, static_cast<size_t>(toInt(args[0]) - 1), track, false);
}

}  // namespace

bool fxEnvelopeNumbers(const std::string& name, int& fx, int& parameter) {
    if (name.rfind("fx:", 0) != 0) return false;
    const size_t colon = name.find(':', 3);
    if (colon == std::string::npos) throw ScenarioError("an FX envelope is fx:K:P, not " + shown(name));
    fx = toInt(name.substr(3, colon - 3));
    parameter = toInt(name.substr(colon + 1));
    if (fx < 1 || parameter < 1) throw ScenarioError("FX and parameters are numbered from 1: " + shown(name));
    return true;
}

std::string envelopeOwner(Session& session, const sim::Envelope& envelope) {
    sim::Project& target = project(session);
    if (envelope.track) {
        if (envelope.track->master) return "master";
        return std::to_string(target.trackNumber(*envelope.track) + 1);
    }
    const sim::Take* take = envelope.take;
    if (!take || !take->item || !take->item->track) return {};
    const sim::Item& item = *take->item;
    std::string owner = std::to_string(target.trackNumber(*item.track) + 1) + ":" +
                        std::to_string(sim::itemIndex(*item.track, item) + 1);
    for (size_t k = 0; k < item.takes.size() && take != item.active(); ++k) {
        if (item.takes[k].get() == take) owner += "." + std::to_string(k + 1);
    }
    return owner;
}

void addFxLines(LineTable& table) {
    table["plugin"] = {&plugin, {"plugin NAME [params=N]"}};
    table["fx"] = {&fx, {"fx TRACK|T:I NAME [open=0|1] [rec=1]"}};
    table["fx-param"] = {&fxParam, {"fx-param TRACK|T:I K P VALUE"}};
    table["touch-fx"] = {&touchFx, {"touch-fx TRACK|T:I K P [VALUE] [rec=1]", "touch-fx none"}};
    table["fx-browser"] = {&fxBrowser, {"fx-browser NAME...", "fx-browser none"}};
    table["grid"] = {&grid, {"grid DIVISION"}};
    table["context"] = {&context, {"context tracks|items|envelopes"}};
}

void addFxPrinters(PrintTable& table) {
    table["fx"] = {&printFx, {"print fx TRACK|T:I"}};
    table["envelopes"] = {&printEnvelopes, {"print envelopes [TRACK|T:I]"}};
}

}  // namespace owl
