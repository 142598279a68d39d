#pragma once

namespace sim {

class HostCommands;

// 42332 "File: Save project and render RPP-PROX".
void defineRenderCommands(HostCommands& commands);

}  // namespace sim
