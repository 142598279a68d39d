// The two timecode commands hold their places in the navigation family; their entry windows are
// not part of this build, and the user is told so rather than left with a command that does nothing.
#include "commands/navigation/navigation.h"
#include "core/console.h"

void ZAV_GoToTimecode() {
    msg("Owlbridge: the timecode entry window is not available in this version");
}
void ZAV_SpotToTimecode() {
    msg("Owlbridge: the timecode entry window is not available in this version");
}
