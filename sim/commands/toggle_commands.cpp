#include "commands/toggle_commands.h"

#include "commands/host_commands.h"
#include "host.h"

namespace sim {

namespace {
constexpr int kTrimBehindItems = 41117;

template <int Command>
void flip(Host& host, Project&) {
    host.commands.setToggle(Command, host.commands.toggleState(Command) == 1 ? 0 : 1);
}

template <int State>
void setTrimBehindItems(Host& host, Project&) {
    host.commands.setToggle(kTrimBehindItems, State);
}
}  // namespace

void defineToggleCommands(HostCommands& commands) {
    commands.setToggle(1156, 0);
    commands.setToggle(kTrimBehindItems, 0);
    commands.setToggle(42307, 0);
    commands.setToggle(41679, 0);
    commands.setToggle(1157, 0);
    commands.setToggle(40279, 0);
    commands.setToggle(40621, 1);  // a new host links the loop points to the time selection
    commands.define(1156, &flip<1156>);
    commands.define(kTrimBehindItems, &flip<kTrimBehindItems>);
    commands.define(42307, &flip<42307>);
    commands.define(41679, &flip<41679>);
    commands.define(1157, &flip<1157>);
    commands.define(40279, &flip<40279>);
    commands.define(40621, &flip<40621>);
    commands.define(41120, &setTrimBehindItems<1>);
    commands.define(41121, &setTrimBehindItems<0>);
}

}  // namespace sim
