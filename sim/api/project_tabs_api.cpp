// Project tabs: making one current, whether a project needs saving, saving it.
#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "host_tabs.h"

namespace sim {

namespace {

// A handle of no open project is recorded as a failure and leaves the tabs as they are.
void selectProjectInstance(ReaProject* handle) {
    Host& host = Host::current();
    if (!handle) return;
    Project& project = host.project(handle);
    if (&project == &host.currentProject() && host.handle(project) != handle) return;
    selectProjectTab(host, static_cast<std::size_t>(tabOf(host, project)));
}

int isProjectDirty(ReaProject* handle) {
    Host& host = Host::current();
    return host.tabs.dirty(host.project(handle)) ? 1 : 0;
}

void mainSaveProject(ReaProject* handle, bool forceSaveAs) {
    Host& host = Host::current();
    saveProject(host, host.project(handle), forceSaveAs);
}

}  // namespace

void provideProjectTabsApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<SelectProjectInstance, &selectProjectInstance>();
    table.provide<IsProjectDirty, &isProjectDirty>();
    table.provide<Main_SaveProject, &mainSaveProject>();
}

}  // namespace sim
