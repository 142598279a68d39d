// A user32 menu read back through GetMenuItemInfoW, in the text form `owlhost menu` prints: two
// spaces of indent per submenu level, `---` for a separator, a submenu's label ending in " >", an
// entry as label TAB command number.
#pragma once

#include <string>

#include "host/reaper_types.h"

namespace winhost {

std::string menuListing(HMENU menu);

}  // namespace winhost
