#include "commands/navigation/cursor_links.h"
#include "commands/navigation/move_mode.h"
#include "commands/navigation/option_flags.h"
#include "commands/navigation/time_selection_link.h"
#include "commands/navigation/track_edit_link.h"
#include "commands/navigation/volume_nudge_prompt.h"
#include "core/families.h"
#include "core/guard.h"
#include "core/register.h"

void RegisterOptionsActions() {
    Register(&Guarded<&ZAV_LinkPlayAndEditCursor>, "OB_LINKPLAYEDIT", "Options: Link Play and Edit Cursor", 0,
             defer);
    Register(&Guarded<&ZAV_EditInsertionFollowsPlayback>, "OB_EDITINSERTION",
             "Options: Edit Insertion Follows Playback", 1, defer);
    Register(&ZAV_ToggleMoveMode, "OB_MOVEMODE", "Options: Toggle Move Mode", 0);
    Register(&Guarded<&ZAV_LinkEditAndMouseCursor>, "OB_LINKEDITANDMOUSE",
             "Options: Link Edit and Mouse Cursor", 0, defer);
    Register(&ZAV_SetVolumeNudgeAmount, "OB_SETVOLNUDGE", "Options: Set Volume Nudge Amount in dB");
    Register(&Guarded<&ZAV_LinkTrackandEditSelection>, "OB_LINKTRACKEDIT",
             "Options: Link Track and Edit Selection", 1, defer);
    Register(&Guarded<&ZAV_LinkEditCursorWithSelection>, "OB_LINKCURSORTOSELECTION",
             "Options: Link Edit Cursor to Start of Time, Razor, or Item Selection", 0, defer);
    Register(&Guarded<&ZAV_LinkTimeSelectionToRazorEdits>, "OB_LINKRAZOR2TIMESEL",
             "Options: Link Time Selection to Razor or Item Selection", 0, defer);
    Register(&ZAV_ToggleHoverMode, "OB_HOVERMODE", "Options: Toggle Hover Mode", 0);
    Register(&ZAV_ExtensionsMenu, "OB_OPTIONSMENU",
             "Options: Toggle Owlbridge Options in Extensions menu or Separate Menu", 0);
    Register(&ZAV_TabToFade, "OB_TAB2FADE", "Options: Toggle Tab to Fade (on items)", 0);
    Register(&ZAV_TabToTransient, "OB_TAB2TRANSIENT", "Options: Toggle Tab to Transient", 0);
    Register(&ZAV_ShiftTabMovesCursor, "OB_SHIFTTABMOVESCURSOR", "Options: Toggle Shift Tab Moves Cursor", 0);
}
