// Each area of the host's interface fills the lookup table with its functions.
#pragma once

#include "api/function_table.h"

namespace sim {

void provideRegistrationApi(FunctionTable& table);
void provideUndoApi(FunctionTable& table);
void provideDialogsApi(FunctionTable& table);
void provideConfigApi(FunctionTable& table);
void provideProjectsApi(FunctionTable& table);
void provideProjectTabsApi(FunctionTable& table);
void provideCommandsApi(FunctionTable& table);
void provideCursorsApi(FunctionTable& table);
void provideMouseApi(FunctionTable& table);
void provideTracksApi(FunctionTable& table);
void provideTrackViewApi(FunctionTable& table);
void provideViewApi(FunctionTable& table);
void provideItemsApi(FunctionTable& table);
void provideEnvelopesApi(FunctionTable& table);
void provideChunksApi(FunctionTable& table);
void provideClockApi(FunctionTable& table);
void provideTransportApi(FunctionTable& table);
void provideFxApi(FunctionTable& table);
void provideFocusApi(FunctionTable& table);
void provideNudgeApi(FunctionTable& table);
void provideProjectInfoApi(FunctionTable& table);
void provideMediaApi(FunctionTable& table);
void provideTimecodeApi(FunctionTable& table);
void provideMarkersApi(FunctionTable& table);

// Every host function, area by area.
inline void provideHostApi(FunctionTable& table) {
    provideRegistrationApi(table);
    provideUndoApi(table);
    provideDialogsApi(table);
    provideConfigApi(table);
    provideProjectsApi(table);
    provideProjectTabsApi(table);
    provideCommandsApi(table);
    provideCursorsApi(table);
    provideMouseApi(table);
    provideTracksApi(table);
    provideTrackViewApi(table);
    provideViewApi(table);
    provideItemsApi(table);
    provideEnvelopesApi(table);
    provideChunksApi(table);
    provideClockApi(table);
    provideTransportApi(table);
    provideFxApi(table);
    provideFocusApi(table);
    provideNudgeApi(table);
    provideProjectInfoApi(table);
    provideMediaApi(table);
    provideTimecodeApi(table);
    provideMarkersApi(table);
}

// The GUI extension's two entry points.
void provideGuiApi(FunctionTable& table);
// The host's window and menu layer.
void provideSwellApi(FunctionTable& table);

}  // namespace sim
