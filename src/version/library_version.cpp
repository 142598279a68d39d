// The release, kept in the library file itself: the host is never told (every console line opens
// its console window), but the file can be asked which release it is without loading it.
#include "owlbridge_version.h"

namespace {

[[gnu::used]] const char kLibraryVersion[] = OB_VERSION_MARK OB_VERSION;

}  // namespace
