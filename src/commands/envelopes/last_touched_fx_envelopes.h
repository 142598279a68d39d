// The envelope of the FX parameter the user touched last: shown and kept in step by a timer mode,
// or toggled by a command.
#pragma once

// One step of the automatic display; `same` tells that the numbers are those of the previous tick.
void ShowAndUpdateLastTouchedFXTrack(int& tracknumber, int& fxnumber, int& paramnumber, bool same);
void ShowAndUpdateLastTouchedFXTake(int& tracknumber, int& fxnumber, int& paramnumber, bool same);

void ToggleLastTouchedFXTrack(int& tracknumber, int& fxnumber, int& paramnumber);
void ToggleLastTouchedFXTake(int& tracknumber, int& fxnumber, int& paramnumber);

// Timer mode: shows the touched parameter's envelope, alone after a pause of more than 700 ms.
void ZAV_AutoDisplayLastTouchedEnvelope();
void ZAV_ToggleLastTouchedFXEnvelope();
