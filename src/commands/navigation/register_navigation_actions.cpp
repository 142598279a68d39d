#include "commands/navigation/navigation.h"
#include "timecode/timecode_commands.h"
#include "core/families.h"
#include "core/register.h"

void RegisterNavigationActions() {
    Register(&ZAV_SmartHorizontalZoomIn, "OB_ZOOMIN", "Navigation: Smart Horizontal Zoom In");
    Register(&ZAV_SmartHorizontalZoomOut, "OB_ZOOMOUT", "Navigation: Smart Horizontal Zoom Out");
    Register(&ZAV_SmartHorizontalZoomMouse, "OB_ZOOMMOUSE",
             "Navigation: Smart Horizontal Zoom (MIDI CC relative/mousewheel)");
    Register(&ZAV_SmartHorizontalZoomMouseReverse, "OB_ZOOMMOUSErev",
             "Navigation: Smart Horizontal Zoom (MIDI CC relative/mousewheel) Reversed");
    Register(&ZAV_MoveRightToNextItemOrTransient, "OB_TABRIGHT",
             "Navigation: Move Edit Cursor Right to Next Item or Transient (if enabled)");
    Register(&ZAV_MoveLeftToNextItemOrTransient, "OB_TABLEFT",
             "Navigation: Move Edit Cursor Left to Next Item or Transient (if enabled)");
    Register(&ZAV_MoveRightToNextItemOrTransientAndAddRazorEdit, "OB_SHIFTTABRIGHT",
             "Navigation: Move Edit Cursor Right to Next Item or Transient and Add Razor Edit");
    Register(&ZAV_MoveLeftToNextItemOrTransientAndAddRazorEdit, "OB_SHIFTTABLEFT",
             "Navigation: Move Edit Cursor Left to Next Item or Transient and Add Razor Edit");
    Register(&ZAV_MoveRightToNextPoint, "OB_TABpointRIGHT",
             "Navigation: Move Edit Cursor Right to next Point on Selected Envelope ");
    Register(&ZAV_MoveLeftToNextPoint, "OB_TABpointLEFT",
             "Navigation: Move Edit Cursor Left to next Point on Selected Envelope ");
    Register(&ZAV_HorizontalScroll, "OB_HORIONTALSCROLL",
             "Navigation: Scroll Horizontally and seek Cursor (MIDI CC relative/mousewheel)");
    Register(&ZAV_SmartMoveEditCursorToStart, "OB_MOVECURSOR2START",
             "Navigation: Move Cursor to start of Time, Razor, or Item Selection ");
    Register(&ZAV_SmartMoveEditCursorToEnd, "OB_MOVECURSOR2END",
             "Navigation: Move Cursor to end of Time, Razor, or Item Selection ");
    Register(&ZAV_GoToTimecode, "OB_GoToTimecode", "OB: Move Edit Cursor to Timecode (colons optional)");
    Register(&ZAV_SpotToTimecode, "OB_SpotToTimecode",
             "OB: Move Edit Cursor and Selected Items (Spot) to Timecode (colons optional)", 0);
}
