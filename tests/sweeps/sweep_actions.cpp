#include "sweep_actions.h"

#include <map>
#include <sstream>

#include "scenario/session.h"

namespace owltest {

std::vector<SweepAction> registeredActions(const sim::HostOptions& options) {
    std::vector<SweepAction> actions;
    for (const std::string& line : owl::actionLines(options)) {
        std::istringstream fields(line);
        SweepAction action;
        std::string number, name;
        std::getline(fields, number, '\t');
        std::getline(fields, action.id, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, action.kind, '\t');
        action.command = std::stoi(number);
        actions.push_back(std::move(action));
    }
    return actions;
}

const char* noUndoReason(const std::string& id) {
    // By action ID. A wheel or controller turns in many small steps; one undo point per step would
    // bury every other point, so these change the project and leave the history alone.
    static const std::map<std::string, const char*> kNoUndo = {
        {"OB_NUDGEVOLMOUSE", "a mouse-wheel volume nudge: one step per wheel tick, no undo point"},
        {"OB_NUDGEMOUSE",
         "a mouse-wheel nudge: its point is marked with no state (flags 0), so it gives nothing back"},
        {"OB_NUDGEFADEINMOUSE", "a mouse-wheel fade nudge: one step per wheel tick, no undo point"},
        {"OB_NUDGEFADEOUTMOUSE", "a mouse-wheel fade nudge: one step per wheel tick, no undo point"},
        {"OB_NUDGEFADEBOTHMOUSE", "a mouse-wheel fade nudge: one step per wheel tick, no undo point"},
        {"OB_ZOOMIN", "a view command: zooming is not an edit"},
        {"OB_ZOOMOUT", "a view command: zooming is not an edit"},
        {"OB_ZOOMMOUSE", "a view command: zooming is not an edit"},
        {"OB_ZOOMMOUSErev", "a view command: zooming is not an edit"},
        {"OB_HORIONTALSCROLL", "a view command: scrolls and moves the edit cursor with the view"},
        {"OB_MOVECURSOR2START", "moves the edit cursor only, as the host's cursor commands do without undo"},
        {"OB_MOVECURSOR2END", "moves the edit cursor only, as the host's cursor commands do without undo"},
        {"OB_INCREASEPEAKS", "changes how peaks are drawn, not the audio"},
        {"OB_DECREASEPEAKS", "changes how peaks are drawn, not the audio"},
        {"OB_PEAKGAINMOUSE", "changes how peaks are drawn, not the audio"},
        {"OB_GoToNextTrackLeaveSelected", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_SOLOSELECTEDONLY", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_INCREASETRACKHEIGHT", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_DECREASETRACKHEIGHT", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_INCREASEallTRACKHEIGHT", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_DECREASEallTRACKHEIGHT", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_MINIMIZEallTRACKS", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_CYCLETRACKHEIGHTS", "track view and selection: heights, solo and selection change without an undo block"},
        {"OB_TABRIGHT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_TABLEFT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_SHIFTTABRIGHT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_SHIFTTABLEFT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_TABpointRIGHT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_TABpointLEFT", "tab navigation moves the cursor and selections, with no undo block"},
        {"OB_SMARTCLEAR", "clears what is shown or selected through the host's own commands, no undo block of its own"},
        {"OB_SAVEALLDIRTY", "saves project files: not an edit of the project"},
        {"OB_CLOSECURRENTLAST", "closes project tabs: not an edit of the project"},
        {"OB_HalfSpeedPlayback", "a transport command: its point is marked with no state (flags 0)"},
        {"OB_AUTOSPLITRAZOR", "a timer that splits at razor edges on every tick, with no undo block"},
        {"OB_LINKEDITANDMOUSE", "a timer that keeps the edit cursor at the mouse"},
        {"OB_LINKCURSORTOSELECTION", "a timer that keeps the edit cursor at the start of the selection"},
        {"ZAV_HIDEENVELOPES", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_HIDETRACKENVELOPES", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_HIDETAKEENVELOPES", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_VOLENVTOGGLE", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_VOLENVTOGGLE2", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_PANENVTOGGLE", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_PANENVTOGGLE2", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_PITCHENVTOGGLE", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_MUTEENVTOGGLE", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_TOGGLELASTTOUCHEDFX", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_TCPENVELOPEREVEAL", "shows or hides envelopes (adding one where needed) with no undo block"},
        {"ZAV_AUTOSHOWLASTTOUCHED", "a timer that shows the envelope of the parameter being turned"},
    };
    const auto it = kNoUndo.find(id);
    return it == kNoUndo.end() ? nullptr : it->second;
}

}  // namespace owltest
