// The master track of the headless host: its state chunk with its FX chain (the project file's
// <MASTERFXLIST), its channel count, and the scenario lines that set and print it.
#include <cstring>

#include "support/saved_files.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

const char* const kProject =
    "<REAPER_PROJECT 0.1 \"7.0/linux\" 1700000000\n"
    "  TEMPO 120 4 4\n"
    "  MASTER_NCH 4 2\n"
    "  MASTER_VOLUME 0.5 0 -1 -1 1\n"
    "  MASTER_FX 1\n"
    "  MASTER_SEL 0\n"
    "  <MASTERFXLIST\n"
    "    SHOW 0\n"
    "    LASTSEL 0\n"
    "    DOCKED 0\n"
    "    BYPASS 0 0 0\n"
    "    <VST \"VST: ReaEQ (Cockos)\" reaeq.vst.so 0 \"\" 1919247729<56535472656571726561657100000000> \"\"\n"
    "      ZXFlcu5e7f4CAAAAAQAAAAAAAAACAAAAAAAAAAIAAAABAAAAAAAAAAIAAAAAAAAAWAIAAAEAAAAAAAAA\n"
    "    >\n"
    "    FLOATPOS 0 0 0 0\n"
    "    FXID {A0000000-0000-4000-8000-000000000001}\n"
    "    <PARMENV 1 0 1 0.5\n"
    "      ACT 1 -1\n"
    "      PT 0 0.25 0\n"
    "    >\n"
    "    WAK 0 0\n"
    "  >\n"
    "  <MASTERPLAYSPEEDENV\n"
    "    ACT 0 -1\n"
    "    VIS 0 1 1\n"
    "  >\n"
    ">\n";

class MasterTrackHostTest : public SavedFilesTest {
protected:
    MediaTrack* master() { return call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)); }
    std::string chunk(MediaTrack* track) {
        std::string buffer(100000, '\0');
        EXPECT_TRUE(call<GetTrackStateChunk>(track, buffer.data(), static_cast<int>(buffer.size()), false));
        return buffer.c_str();
    }
};

TEST_F(MasterTrackHostTest, TheMastersChunkCarriesItsChainAndMixIntoAnotherProject) {
    write("source.rpp", kProject);
    scenario("load " + file("source.rpp") + "\n");
    const std::string text = chunk(master());
    EXPECT_NE(text.find("\nNCHAN 4\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("\n<FXCHAIN\nSHOW 0\nLASTSEL 0\nDOCKED 0\nBYPASS 0 0 0\n<VST \"VST: ReaEQ (Cockos)\""),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("<PARMENV 1 0 1 0.5\nACT 1 -1\nPT 0 0.25 0\n>\nWAK 0 0\n>\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("MASTERFXLIST"), std::string::npos);

    scenario("new-project\n");
    EXPECT_EQ(column("master", "fx"), Strings{"0"});
    ASSERT_TRUE(call<SetTrackStateChunk>(master(), text.c_str(), true));
    EXPECT_EQ(column("master", "fx"), Strings{"1"});
    EXPECT_EQ(column("master", "nchan"), Strings{"4"});
    EXPECT_EQ(column("master", "volume"), Strings{"0.500000"});
    scenario("save " + file("copy.rpp") + "\n");
    const std::string saved = contents("copy.rpp");
    const std::string chain(std::strstr(kProject, "  <MASTERFXLIST"),
                            std::strstr(kProject, "  <MASTERPLAYSPEEDENV"));
    // After the master's lines, before the project's envelopes.
    const std::size_t at = saved.find(chain);
    ASSERT_NE(at, std::string::npos) << saved;
    EXPECT_LT(saved.find("  MASTER_TRACKID "), at);
    EXPECT_EQ(saved.find("  <MASTERPLAYSPEEDENV"), at + chain.size());
    // Read back, the chain is the same and the chunk too.
    scenario("load " + file("copy.rpp") + "\n");
    EXPECT_EQ(chunk(master()), text);
}

TEST_F(MasterTrackHostTest, ChannelsAreSetOnTheMasterAndWrittenToItsLine) {
    scenario("new-project\nset master I_NCHAN 6\n");
    EXPECT_EQ(call<GetMediaTrackInfo_Value>(master(), "I_NCHAN"), 6.0);
    call<SetMediaTrackInfo_Value>(master(), "I_NCHAN", 7.0);  // channel counts are even
    EXPECT_EQ(column("master", "nchan"), Strings{"8"});
    scenario("save " + file("eight.rpp") + "\n");
    EXPECT_NE(contents("eight.rpp").find("  MASTER_NCH 8 2\n"), std::string::npos);
    EXPECT_NE(errorOfLines("set master NO_SUCH 1\n"), "");
    EXPECT_NE(errorOfLines("set master I_NCHAN\n"), "");
}

}  // namespace
}  // namespace owltest
