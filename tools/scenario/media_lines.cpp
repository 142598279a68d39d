// Scenario lines for takes and media files: `take T:I [name=NAME] [file=FILE]` and `print files`.
#include <filesystem>

#include "render/wav_file.h"
#include "scenario/record.h"
#include "scenario/scenario.h"

namespace owl {

namespace {

// A take after the item's others; the active take stays. Its source is the file: a WAV on disk has
// its own length and channels, a file the host knows has those it was given, any other file (or
// none) is as long as the item and has two channels.
void take(Session& session, const Args& args) {
    const char* usage = "take T:I [name=NAME] [file=FILE]";
    if (args.empty()) throw ScenarioError(std::string("usage: ") + usage);
    auto keys = keyValues(args, 1, usage);
    rejectUnknown(keys, {"name", "file"});
    sim::Item& item = itemRef(session, args[0]);
    sim::Host& host = session.host();
    sim::Project& project = *sim::projectOf(&item);
    sim::Take& added = project.addTake(item);
    added.name = keys.count("name") ? keys["name"] : std::string();
    sim::Source& source = *added.source;
    source.file = keys.count("file") ? keys["file"] : std::string();
    source.length = item.length;
    if (const auto wav = sim::readWavFormat(source.file)) {
        source.length = wav->length();
        source.channels = wav->channels;
    } else if (const sim::MediaFile* known = host.media.find(source.file)) {
        source.length = known->length;
        source.channels = known->channels;
    }
    if (!source.file.empty()) host.media.add(source.file, {source.length, source.channels, {}});
}

void printFiles(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print files");
    for (const sim::WrittenFile& file : session.host().written.all()) {
        session.print(Record()
                          .text("path", file.path)
                          .text("kind", file.kind)
                          .number("length", file.length)
                          .integer("channels", file.channels));
    }
}

}  // namespace

void addMediaLines(LineTable& table) {
    table["take"] = &take;
}

void addMediaPrinters(PrintTable& table) {
    table["files"] = &printFiles;
}

}  // namespace owl
