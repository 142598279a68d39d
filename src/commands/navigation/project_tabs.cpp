#include "commands/navigation/project_actions.h"
#include "host/reaper_api.h"

void ZAV_SaveAllDirtyProjects() {
    PreventUIRefresh(1);
    ReaProject* active = EnumProjects(-1, nullptr, 0);
    for (int i = 0;; ++i) {
        ReaProject* project = EnumProjects(i, nullptr, 0);
        if (!project) break;
        if (IsProjectDirty(project) != 0) Main_SaveProject(project, false);
    }
    SelectProjectInstance(active);
    PreventUIRefresh(-1);
}

void ZAV_CloseOtherProjectsFirst() {
    constexpr int kCloseAllButCurrent = 41922;
    constexpr int kCloseAll = 40886;
    Main_OnCommand(kCloseAllButCurrent, 0);
    Main_OnCommand(kCloseAll, 0);
}
