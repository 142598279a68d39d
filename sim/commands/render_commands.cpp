#include "commands/render_commands.h"

#include "commands/host_commands.h"
#include "render/subproject.h"

namespace sim {

namespace {

constexpr int kSaveAndRenderProxy = 42332;

void saveAndRender(Host& host, Project& project) {
    saveAndRenderSubproject(host, project);
}

}  // namespace

void defineRenderCommands(HostCommands& commands) {
    commands.define(kSaveAndRenderProxy, &saveAndRender);
}

}  // namespace sim
