#include "commands/tracks/conform.h"
#include "commands/tracks/track_view.h"
#include "core/families.h"
#include "core/register.h"

void RegisterTrackActions() {
    Register(&ZAV_ClearEmptyTracks, "OB_CLEAREMPTYTRACKS", "Track: Remove Empty Tracks from Session");
    Register(&ZAV_GoToNextTrackLeavingOtherTracksSelected, "OB_GoToNextTrackLeaveSelected",
             "Track: Go to Next Track (leaving other tracks selected) ZAV");
    Register(&ZAV_SoloAllSelectedTracksOnly, "OB_SOLOSELECTEDONLY",
             "Track: Solo All Selected Tracks (unsolo others)");
    Register(&ZAV_IncreaseSelectedTrackHeights, "OB_INCREASETRACKHEIGHT",
             "Track: Increase Selected Track Heights more");
    Register(&ZAV_DecreaseSelectedTrackHeights, "OB_DECREASETRACKHEIGHT",
             "Track: Decrease Selected Track Heights ");
    Register(&ZAV_IncreaseAllTrackHeights, "OB_INCREASEallTRACKHEIGHT",
             "Track: Increase All Track Heights more");
    Register(&ZAV_DecreaseAllTrackHeights, "OB_DECREASEallTRACKHEIGHT",
             "Track: Decrease All Track Heights more");
    Register(&ZAV_MinimizeAllTrackHeights, "OB_MINIMIZEallTRACKS",
             "Track: Minimize track heights & Add Spacers above folders");
    Register(&ZAV_CycleTrackHeights, "OB_CYCLETRACKHEIGHTS",
             "Track: Cycle Selected Track Heights, Minimize Others");
    Register(&ZAV_ConformAddTimeSelection, "OB_CONFORMinsert",
             "Track: CONFORM - Insert Time Selection on ALL tracks or Razor edits (Move toward Dinner)");
    Register(&ZAV_ConformRemoveTimeSelection, "OB_CONFORMremove",
             "Track: CONFORM - Remove Time Selection on ALL tracks or Razor edits (Move everything toward "
             "Breakfast)");
    Register(
        &ZAV_ConformAddTimeSelectionSelectedTracksOnly, "OB_CONFORMinsertSELECTED",
        "Track: CONFORM - Insert Time Selection on SELECTED tracks or Razor Edits (Move everything toward "
        "Dinner)");
    Register(
        &ZAV_ConformRemoveTimeSelectionSelectedTracksOnly, "OB_CONFORMremoveSELECTED",
        "Track: CONFORM - Remove Time Selection on SELECTED tracks or Razor Edits (Move everything toward "
        "Breakfast)");
}
