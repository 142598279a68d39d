#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

void* getConfigVar(const char* name, int* size) {
    if (!size) undocumentedCall("get_config_var", "a null size");
    ConfigAddress found = name ? globalConfig(Host::current().preferences, name) : ConfigAddress{};
    if (size) *size = found.size;
    return found.address;
}

int projectConfigVarGetOffs(const char* name, int* size) {
    if (size) *size = 0;
    return name ? projectConfigOffset(name, size) : 0;
}

// A null project is answered with the current one, the likeliest reading.
void* projectConfigVarAddr(ReaProject* project, int offset) {
    if (!project) undocumentedCall("projectconfig_var_addr", "a null project");
    return projectConfig(Host::current().project(project).settings, offset).address;
}

}  // namespace

void provideConfigApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<get_config_var, &getConfigVar>();
    table.provide<projectconfig_var_getoffs, &projectConfigVarGetOffs>();
    table.provide<projectconfig_var_addr, &projectConfigVarAddr>();
}

}  // namespace sim
