// The scenario language of owlhost: one command per line, "#" starts a comment, tokens separated
// by blanks, double quotes around a token that holds blanks.
#pragma once

#include <initializer_list>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "scenario/session.h"

namespace owl {

using Args = std::vector<std::string>;
using LineHandler = void (*)(Session&, const Args&);
using LineTable = std::map<std::string, LineHandler>;
using Printer = void (*)(Session&, const Args&);
using PrintTable = std::map<std::string, Printer>;

// The words of one scenario line.
Args splitLine(const std::string& line);

// Runs a whole scenario; throws ScenarioError with "file:line: message" at the first failing line.
void runScenario(Session& session, std::istream& in, const std::string& file);

// Each family of scenario lines adds its commands to the table.
void addCoreLines(LineTable& table);
void addPrintLines(LineTable& table);
void addProjectLines(LineTable& table);
void addMouseLines(LineTable& table);
void addFileLines(LineTable& table);
void addHostTimeLines(LineTable& table);
void addTabLines(LineTable& table);
void addViewLines(LineTable& table);
void addFxLines(LineTable& table);
void addMarkerLines(LineTable& table);
void addMediaLines(LineTable& table);
void addTimecodeLines(LineTable& table);
void addRenderLines(LineTable& table);
void addGuiLines(LineTable& table);

// Each family of `print` subcommands adds its printers to the table.
void addCorePrinters(PrintTable& table);
void addProjectPrinters(PrintTable& table);
void addFilePrinters(PrintTable& table);
void addHostTimePrinters(PrintTable& table);
void addTabPrinters(PrintTable& table);
void addFxPrinters(PrintTable& table);
void addMediaPrinters(PrintTable& table);
void addMarkerPrinters(PrintTable& table);
void addRenderPrinters(PrintTable& table);
void addMasterPrinters(PrintTable& table);
void addGuiPrinters(PrintTable& table);

// The menu the host would show, one line per entry; throws when the host has no such menu.
std::vector<std::string> menuLines(Session& session, const std::string& menuId);

// Helpers for line handlers.
double toNumber(const std::string& text);
int toInt(const std::string& text);
void expectArgs(const Args& args, size_t least, size_t most, const char* usage);
// `value` when it is finite; a value computed from finite words (an end from a start and a length, a
// gain from decibels) can overflow, and a project can hold no infinity: that throws, naming `what`.
double holdable(double value, const std::string& what);
// The "key=value" words from `from` on; a word of another form fails with the usage.
std::map<std::string, std::string> keyValues(const Args& args, size_t from, const char* usage);
// Fails on the first key not among `known`.
void rejectUnknown(const std::map<std::string, std::string>& keys, std::initializer_list<const char*> known);

// Things of the current project as a user counts them: track "N", item "T:I" (item I of track T in
// the track's order), take "T:I.K"; each throws when there is no such thing.
sim::Track& trackRef(Session& session, const std::string& text);
sim::Item& itemRef(Session& session, const std::string& text);
sim::Take& takeRef(Session& session, const std::string& text);  // "T:I" is the active take
// The envelope NAME of track "N" or of the active take of item "T:I"; null when it has none.
sim::Envelope* envelopeRef(Session& session, const std::string& owner, const std::string& name);
// An envelope name "fx:K:P" (FX K, parameter P, from 1): true with the numbers; false for another name.
bool fxEnvelopeNumbers(const std::string& name, int& fx, int& parameter);
// The envelope's owner as a user counts it: "N", "T:I" (the active take), "T:I.K" or "master".
std::string envelopeOwner(Session& session, const sim::Envelope& envelope);
// The configuration variable of that name, global or of the current project; throws when there is none.
sim::ConfigAddress configNamed(Session& session, const std::string& name);

}  // namespace owl
