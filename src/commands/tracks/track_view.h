// Track commands: removing empty tracks, stepping and soloing the selection, and sizing track
// heights in coarse steps.
#pragma once

void ZAV_ClearEmptyTracks();
void ZAV_GoToNextTrackLeavingOtherTracksSelected();
void ZAV_SoloAllSelectedTracksOnly();

void ZAV_IncreaseSelectedTrackHeights();
void ZAV_DecreaseSelectedTrackHeights();
void ZAV_IncreaseAllTrackHeights();
void ZAV_DecreaseAllTrackHeights();
void ZAV_MinimizeAllTrackHeights();
void ZAV_CycleTrackHeights();
