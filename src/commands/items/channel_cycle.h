// The channel modes that the channel cycles step through ("I_CHANMODE" of a take): 0 normal,
// 1 reversed, 2 mono downmix, 2 + k mono from source channel k, 66 + k stereo from channels k, k + 1.
#pragma once

// The mode as the host reports it, as a whole number; a value that is no mode (NaN, or beyond the
// range of int) counts as normal.
int ChannelModeFromHost(double value);

// Normal (or reversed, or downmixed) → mono channel 1 → … → mono channel N → normal.
int NextMonoMode(int mode, int channels);

// Normal → pair 1/2 → … → pair N-1/N → normal; a mono source stays normal.
int NextStereoMode(int mode, int channels);
