// The transport: play state and play position, and the control-surface play and stop buttons.
#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

int getPlayStateEx(ReaProject* proj) {
    return Host::current().project(proj).transport.playState();
}
int getPlayState() {
    return getPlayStateEx(nullptr);
}

double getPlayPosition() {
    const Project& project = Host::current().currentProject();
    return project.transport.playPosition(project.cursor);
}

void press(TransportButton button) {
    Project& project = Host::current().currentProject();
    project.transport.press(button, project.cursor);
}

void csurfOnPlay() {
    press(TransportButton::play);
}
void csurfOnStop() {
    press(TransportButton::stop);
}

}  // namespace

void provideTransportApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetPlayState, &getPlayState>();
    table.provide<GetPlayStateEx, &getPlayStateEx>();
    table.provide<GetPlayPosition, &getPlayPosition>();
    table.provide<CSurf_OnPlay, &csurfOnPlay>();
    table.provide<CSurf_OnStop, &csurfOnStop>();
}

}  // namespace sim
