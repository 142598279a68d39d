// The punch and glide commands: each range comes from the razor edits, else the selected items, else
// (punch only) the edit cursor; the envelopes are the visible ones, all of them, or those the razor
// edit selects.
#pragma once

void ZAV_PunchVisibleEnvelopes();
void ZAV_PunchAllEnvelopes();
void ZAV_PunchRazorEnvelopes();
void ZAV_GlideVisibleEnvelopes();
void ZAV_GlideAllEnvelopes();
void ZAV_GlideRazorEnvelopes();
