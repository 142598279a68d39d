// The commands that open the timecode entry windows.
#pragma once

void ZAV_GoToTimecode();
void ZAV_SpotToTimecode();
