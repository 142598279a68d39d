#pragma once

namespace sim {

class HostCommands;

// The host's edit commands at the edit cursor, the time selection or the mouse: fades, trims,
// sync points, splits, stretch markers, paste, and saving and restoring the item selection.
void defineEditCommands(HostCommands& commands);

// The groups of them, one file each.
void defineSelectionMemoryCommands(HostCommands& commands);
void defineEditCursorCommands(HostCommands& commands);
void defineFadeAndTrimCommands(HostCommands& commands);
void defineSplitCommands(HostCommands& commands);
void defineStretchMarkerCommands(HostCommands& commands);
void definePasteCommands(HostCommands& commands);
// 40699, the cut of the razor areas' contents or of the selected items.
void defineCutCommands(HostCommands& commands);
// 41383 / 41384, the smart copy and cut by razor areas, time selection and cursor context.
void defineSmartCopyCommands(HostCommands& commands);
// 41205, the selected items to the edit cursor.
void defineMoveToCursorCommands(HostCommands& commands);

}  // namespace sim
