// Track chunks emptied of their material for the new project.
#include <gtest/gtest.h>

#include "export/track_chunk_strip.h"

namespace {

constexpr const char* kTrack =
    "<TRACK {A}\n"
    "NAME Dialogue\n"
    "<VOLENV2\n"
    "ACT 1 -1\n"
    "PT 0 1 0\n"
    "PT 2.5 0.5 0\n"
    ">\n"
    "<ITEM\n"
    "POSITION 1\n"
    "<SOURCE WAVE\n"
    "FILE \"a.wav\"\n"
    ">\n"
    "<TAKE\n"
    "NAME b\n"
    "<SOURCE WAVE\n"
    "FILE \"b.wav\"\n"
    ">\n"
    ">\n"
    "<VOLENV\n"
    "PT 0 1\n"
    ">\n"
    ">\n"
    "<ITEM\n"
    "POSITION 9\n"
    ">\n"
    "<FXCHAIN\n"
    "SHOW 0\n"
    ">\n"
    ">\n";

TEST(TrackChunkStrip, EachItemGoesWithEverythingNestedInIt) {
    EXPECT_EQ(StripItems(kTrack),
              "<TRACK {A}\n"
              "NAME Dialogue\n"
              "<VOLENV2\n"
              "ACT 1 -1\n"
              "PT 0 1 0\n"
              "PT 2.5 0.5 0\n"
              ">\n"
              "<FXCHAIN\n"
              "SHOW 0\n"
              ">\n"
              ">\n");
}

TEST(TrackChunkStrip, TheTrackKeepsItsEnvelopesWithoutPoints) {
    EXPECT_EQ(StripTrackMaterial(kTrack),
              "<TRACK {A}\n"
              "NAME Dialogue\n"
              "<VOLENV2\n"
              "ACT 1 -1\n"
              ">\n"
              "<FXCHAIN\n"
              "SHOW 0\n"
              ">\n"
              ">\n");
}

TEST(TrackChunkStrip, IndentedAndOddTextIsHandledLineByLine) {
    const struct {
        const char* chunk;
        const char* items;
        const char* points;
    } cases[] = {
        // indented, as a project file holds it
        {"<TRACK\n  <ITEM\n    <SOURCE WAVE\n    >\n  >\n  NAME x\n>\n", "<TRACK\n  NAME x\n>\n",
         "<TRACK\n  <ITEM\n    <SOURCE WAVE\n    >\n  >\n  NAME x\n>\n"},
        // an item that never closes is kept
        {"<TRACK\n<ITEM\nPOSITION 1\n", "<TRACK\n<ITEM\nPOSITION 1\n", "<TRACK\n<ITEM\nPOSITION 1\n"},
        // names that only look like the lines removed
        {"<TRACK\nNAME \"<ITEM\"\n<ITEMS_NOT\n>\nPTX 1\n>\n",
         "<TRACK\nNAME \"<ITEM\"\n<ITEMS_NOT\n>\nPTX 1\n>\n",
         "<TRACK\nNAME \"<ITEM\"\n<ITEMS_NOT\n>\nPTX 1\n>\n"},
        // CRLF line ends, a last line without one
        {"<TRACK\r\n<ITEM\r\n>\r\n  PT 1 1\r\n>", "<TRACK\r\n  PT 1 1\r\n>", "<TRACK\r\n<ITEM\r\n>\r\n>"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripItems(c.chunk), c.items) << c.chunk;
        EXPECT_EQ(StripEnvelopePoints(c.chunk), c.points) << c.chunk;
    }
}

TEST(TrackChunkStrip, ALargeChunkIsStrippedWhole) {
    std::string chunk = "<TRACK\n";
    std::string expected = chunk;
    for (int i = 0; i < 20000; ++i) {
        chunk += "<ITEM\nPOSITION " + std::to_string(i) + "\n<SOURCE WAVE\nFILE \"x.wav\"\n>\n>\n";
        chunk += "<PARMENV " + std::to_string(i) + "\nPT 0 1\nPT 1 0\n>\n";
        expected += "<PARMENV " + std::to_string(i) + "\n>\n";
    }
    chunk += ">\n";
    expected += ">\n";
    ASSERT_GT(chunk.size(), 1000000u);
    EXPECT_EQ(StripTrackMaterial(chunk), expected);
}

}  // namespace
