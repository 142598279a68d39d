// The arrange view and the project's extent: scrolling as a control surface does, the project length.
#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/project_length.h"
#include "project/view_moves.h"

namespace sim {

namespace {

void csurfOnScroll(int xSteps, int ySteps) {
    Host& host = Host::current();
    Project& project = host.currentProject();
    scrollBy(project, host.desktop.arrange, project.view.arrange, xSteps, ySteps);
}

double getProjectLength(ReaProject* handle) {
    return projectLength(Host::current().project(handle));
}

}  // namespace

void provideViewApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<CSurf_OnScroll, &csurfOnScroll>();
    table.provide<GetProjectLength, &getProjectLength>();
}

}  // namespace sim
