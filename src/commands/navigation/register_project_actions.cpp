#include "commands/navigation/project_actions.h"
#include "core/families.h"
#include "core/register.h"

void RegisterProjectActions() {
    Register(&ZAV_HalfSpeedPlayback, "OB_HalfSpeedPlayback", "Transport: Playback at Halfspeed Once");
    Register(&ZAV_SaveAllDirtyProjects, "OB_SAVEALLDIRTY", "Project: Save All Open Dirty Projects");
    Register(&ZAV_CloseOtherProjectsFirst, "OB_CLOSECURRENTLAST",
             "File: Close all projects - Current project last");
    Register(&ZAV_SmartClearSessionInfo, "OB_SMARTCLEAR",
             "View: Smart Hide Envelopes or Windows based on current view (OB Escape Key Workflow)");
}
