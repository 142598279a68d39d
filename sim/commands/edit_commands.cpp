#include "commands/edit_commands.h"

namespace sim {

void defineEditCommands(HostCommands& commands) {
    defineSelectionMemoryCommands(commands);
    defineEditCursorCommands(commands);
    defineFadeAndTrimCommands(commands);
    defineSplitCommands(commands);
    defineStretchMarkerCommands(commands);
    definePasteCommands(commands);
    defineCutCommands(commands);
    defineSmartCopyCommands(commands);
    defineMoveToCursorCommands(commands);
}

}  // namespace sim
