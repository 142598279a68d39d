// Shared by the project-file tests: a hand-written project, and the model written out field by field
// so that two models can be compared as text.
#pragma once

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "project/project.h"

namespace owltest {

// Two tracks in a folder and a third after it; a MIDI item with a take envelope and a second, active
// take; a volume envelope with an automation item from a pool; master lines and a master envelope;
// lines and blocks the model does not know, in the places the host puts its own.
inline const char* const kFixtureProject =
    "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\r\n"
    "  RIPPLE 0 0\r\n"
    "  PEAKGAIN 1\r\n"
    "  PROJOFFS 0 0 0\r\n"
    "  CURSOR 12.5\r\n"
    "  ZOOM 7.31549978703648 507 0\r\n"
    "  TEMPO 96 4 4\r\n"
    "  PLAYRATE 1 0 0.25 4\r\n"
    "  SELECTION 8 2\r\n"
    "  SELECTION2 1 4\r\n"
    "  MASTERAUTOMODE 0\r\n"
    "  MASTERMUTESOLO 1\r\n"
    "  MASTER_NCH 4 2\r\n"
    "  MASTER_VOLUME 0.5 0 -1 -1 1\r\n"
    "  MASTER_SEL 0\r\n"
    "  <POOLEDENV\r\n"
    "    ID 1\r\n"
    "    NAME \"1\"\r\n"
    "    SRCLEN 2\r\n"
    "    LFO 0 0 0 0 0 0 0\r\n"
    "    PPT 0 0.25 0 0 \r\n"
    "    PPT 2 0.75 0 0 \r\n"
    "  >\r\n"
    "  <MASTERPLAYSPEEDENV\r\n"
    "    ACT 0 -1\r\n"
    "    VIS 0 1 1\r\n"
    "  >\r\n"
    "  <TEMPOENVEX\r\n"
    "    ACT 0 -1\r\n"
    "    VIS 1 0 1\r\n"
    "  >\r\n"
    "  <MASTERVOLENV2\r\n"
    "    EGUID {11111111-0000-0000-0000-000000000001}\r\n"
    "    ACT 1 -1\r\n"
    "    VIS 1 1 1\r\n"
    "    PT 0 1 0\r\n"
    "    PT 10 0.5 3\r\n"
    "  >\r\n"
    "  <PROJBAY\r\n"
    "  >\r\n"
    "  <TRACK {22222222-0000-0000-0000-000000000001}\r\n"
    "    NAME Drums\r\n"
    "    VOLPAN 0.8 -0.25 -1 -1 1\r\n"
    "    MUTESOLO 0 0 0\r\n"
    "    ISBUS 1 1\r\n"
    "    BUSCOMP 1 0 0 0 0\r\n"
    "    SEL 1\r\n"
    "    TRACKHEIGHT 120 0 0 0 0 0 0\r\n"
    "    NCHAN 2\r\n"
    "    TRACKID {22222222-0000-0000-0000-000000000001}\r\n"
    "    ZZ_FUTURE_LINE 7 \"kept as is\"\r\n"
    "    <VOLENV2\r\n"
    "      EGUID {11111111-0000-0000-0000-000000000002}\r\n"
    "      ACT 1 -1\r\n"
    "      VIS 1 1 1\r\n"
    "      LANEHEIGHT 0 0\r\n"
    "      ARM 1\r\n"
    "      DEFSHAPE 0 -1 -1\r\n"
    "      POOLEDENVINST 1 4 2 0 1 1 0.5 1 1 0 0 1 0 0 0.012 0\r\n"
    "      PT 0 1 0\r\n"
    "      PT 2.5 0.5 5 0 1 0 0.25\r\n"
    "      PT 6 1 0 0 1\r\n"
    "    >\r\n"
    "    <FXCHAIN\r\n"
    "      SHOW 0\r\n"
    "      <JS utility/volume \"\"\r\n"
    "        0 - - - \r\n"
    "      >\r\n"
    "    >\r\n"
    "    <ITEM\r\n"
    "      POSITION 1\r\n"
    "      SNAPOFFS 0\r\n"
    "      LENGTH 4\r\n"
    "      LOOP 1\r\n"
    "      ALLTAKES 0\r\n"
    "      FADEIN 1.1 0.5 0.25 1 1 0.3 0.3\r\n"
    "      FADEOUT 2 0.75 0 2 0 0 0\r\n"
    "      MUTE 0 0\r\n"
    "      SEL 1\r\n"
    "      IGUID {33333333-0000-0000-0000-000000000001}\r\n"
    "      IID 1\r\n"
    "      NAME \"groove take\"\r\n"
    "      VOLPAN 0.9 0.1 0.7 -1\r\n"
    "      SOFFS 0.5 1\r\n"
    "      PLAYRATE 1.5 0 -2 -1 0 0.0025\r\n"
    "      CHANMODE 2\r\n"
    "      GUID {44444444-0000-0000-0000-000000000001}\r\n"
    "      SM 0 0.5 0 1 + 1.5 2.75\r\n"
    "      <SOURCE MIDI\r\n"
    "        HASDATA 1 960 QN\r\n"
    "        E 0 90 3c 60\r\n"
    "        E 960 80 3c 00\r\n"
    "        <X 0 0\r\n"
    "          /wAA\r\n"
    "        >\r\n"
    "        GUID {55555555-0000-0000-0000-000000000001}\r\n"
    "      >\r\n"
    "      <VOLENV\r\n"
    "        EGUID {11111111-0000-0000-0000-000000000003}\r\n"
    "        ACT 1 -1\r\n"
    "        VIS 0 1 1\r\n"
    "        PT 0 1 0\r\n"
    "        PT 1 0.25 0\r\n"
    "      >\r\n"
    "      TAKE SEL\r\n"
    "      NAME second\r\n"
    "      TAKEVOLPAN 0 1 -1\r\n"
    "      SOFFS 0\r\n"
    "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
    "      CHANMODE 0\r\n"
    "      GUID {44444444-0000-0000-0000-000000000002}\r\n"
    "      <SOURCE WAVE\r\n"
    "        FILE \"Media/kick one.wav\"\r\n"
    "      >\r\n"
    "    >\r\n"
    "  >\r\n"
    "  <TRACK {22222222-0000-0000-0000-000000000002}\r\n"
    "    NAME \"\"\r\n"
    "    VOLPAN 1 0 -1 -1 1\r\n"
    "    MUTESOLO 1 2 0\r\n"
    "    ISBUS 2 -1\r\n"
    "    SEL 0\r\n"
    "    TRACKID {22222222-0000-0000-0000-000000000002}\r\n"
    "    <ITEM\r\n"
    "      POSITION 3\r\n"
    "      LENGTH 2\r\n"
    "      MUTE 1\r\n"
    "      SEL 0\r\n"
    "      IGUID {33333333-0000-0000-0000-000000000002}\r\n"
    "      <NOTES\r\n"
    "        |VIS 0 inside a note <=>\r\n"
    "      >\r\n"
    "    >\r\n"
    "  >\r\n"
    "  <TRACK {22222222-0000-0000-0000-000000000003}\r\n"
    "    NAME Bass\r\n"
    "    ISBUS 0 0\r\n"
    "    TRACKID {22222222-0000-0000-0000-000000000003}\r\n"
    "  >\r\n"
    "  <EXTENSIONS\r\n"
    "    <ZZ_OTHER_EXTENSION 1\r\n"
    "      SOMETHING \"we do not know\"\r\n"
    "    >\r\n"
    "  >\r\n"
    ">\r\n";

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void describePoints(std::ostream& out, const sim::EnvelopePoints& points) {
    for (const sim::EnvelopePoint& p : points) {
        out << "    pt " << p.time << " " << p.value << " " << p.shape << " " << p.tension << " "
            << p.selected << "\n";
    }
}

// Pools numbered in the order they are met, so that two projects compare by which automation items
// share a pool, not by its number; an item with no pool yet has one of its own.
struct PoolNumbers {
    std::map<int, int> numbers;
    int next = 1;
    int of(int pool) {
        if (pool <= 0) return next++;
        auto [at, added] = numbers.emplace(pool, next);
        if (added) ++next;
        return at->second;
    }
};

inline void describeEnvelope(std::ostream& out, const sim::Envelope& e, PoolNumbers& pools) {
    out << "  env " << e.name << " " << e.chunkName << " " << e.guid << " vis=" << e.visible
        << " lane=" << e.lane << " act=" << e.active << "\n";
    describePoints(out, e.points);
    for (const sim::AutomationItem& a : e.automationItems) {
        out << "   ai " << a.position << " " << a.length << " " << a.selected << " pool=" << pools.of(a.pool)
            << "\n";
        describePoints(out, a.points);
    }
}

// No automatic fade is -1, whatever value at or below 0 says so.
inline double automatic(const sim::Fade& fade) {
    return fade.autoLength > 0.0 ? fade.autoLength : -1.0;
}

inline void describeTrack(std::ostream& out, const sim::Track& t, PoolNumbers& pools) {
    out << "track \"" << t.name << "\" " << t.guid << " sel=" << t.selected << " mute=" << t.mute
        << " solo=" << t.solo << " depth=" << t.folderDepth << " compact=" << t.folderCompact
        << " height=" << t.heightOverride << " nchan=" << t.channels << " auto=" << t.automationMode
        << " vol=" << t.volume << " pan=" << t.pan << "\n";
    for (const auto& e : t.envelopes) describeEnvelope(out, *e, pools);
    for (const auto& i : t.items) {
        out << " item " << i->guid << " " << i->position << " " << i->length << " snap=" << i->snapOffset
            << " sel=" << i->selected << " mute=" << i->mute << " lock=" << i->lock
            << " loop=" << i->loopSource << " vol=" << i->volume << " in=" << i->fadeIn.length << "/"
            << automatic(i->fadeIn) << "/" << i->fadeIn.shape << "/" << i->fadeIn.direction
            << " out=" << i->fadeOut.length << "/" << automatic(i->fadeOut) << "/" << i->fadeOut.shape << "/"
            << i->fadeOut.direction << " active=" << i->activeTake << "\n";
        for (const auto& k : i->takes) {
            const sim::Source& source = *k->source;
            out << "  take \"" << k->name << "\" " << k->guid << " " << source.type << " \"" << source.file
                << "\" offs=" << k->offset << " rate=" << k->playRate << " vol=" << k->volume
                << " pan=" << k->pan << " pitch=" << k->pitch << " pp=" << k->preservePitch
                << " chan=" << k->channelMode << " reverse=" << k->reverse << " pool=" << source.pooledEvents
                << " srcguid=" << source.guid << " events=" << (source.events ? *source.events : "");
            // A file holds the length of a MIDI or section source, and of a reversed one; the host reads
            // that of a media file from the file itself.
            if (k->reverse || source.isMidi() || source.type == "SECTION") out << " srclen=" << source.length;
            out << "\n";
            for (const sim::StretchMarker& m : k->stretchMarkers) {
                out << "   sm " << m.position << " " << m.sourcePosition << "\n";
            }
            for (const auto& e : k->envelopes) describeEnvelope(out, *e, pools);
        }
    }
}

// Every value the model holds for a project, one thing per line, numbers in full precision or, given
// `decimals`, rounded to that many (a file holds 14).
inline std::string describe(const sim::Project& project, int decimals = -1) {
    std::ostringstream out;
    out.precision(17);
    if (decimals >= 0) out << std::fixed << std::setprecision(decimals);
    out << "cursor=" << project.cursor << " sel=" << project.timeSelection.start << "-"
        << project.timeSelection.end << " loop=" << project.loop.start << "-" << project.loop.end
        << " tempo=" << project.tempo << " offs=" << project.settings.projtimeoffs
        << " rate=" << project.settings.playrate << "\n";
    PoolNumbers pools;
    out << "master ";
    describeTrack(out, *project.master, pools);
    for (const auto& track : project.tracks) describeTrack(out, *track, pools);
    return out.str();
}

}  // namespace owltest
