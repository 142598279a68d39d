// Scaling the project's waveform display gain ("projpeaksgain") by a fixed factor, within 1 to 64.
#pragma once

void ZAV_IncreasePeakGain();
void ZAV_DecreasePeakGain();
void ZAV_AdjustPeakGainMouse();
