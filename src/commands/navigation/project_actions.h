// The project family: half-speed playback once, saving every dirty project, closing all projects
// with the current one last, and the escape-key style smart clear.
#pragma once

void ZAV_HalfSpeedPlayback();
void ZAV_SaveAllDirtyProjects();
void ZAV_CloseOtherProjectsFirst();
void ZAV_SmartClearSessionInfo();
