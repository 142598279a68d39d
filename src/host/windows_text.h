// Text conversion between the Windows API's UTF-16 and the UTF-8 the host and the extension use.
#pragma once

#ifdef _WIN32
#include <string>

namespace ob::host {

// Invalid UTF-16 (an unpaired surrogate) comes out as U+FFFD, as WideCharToMultiByte does it.
std::string toUtf8(const std::wstring& text);
// Invalid UTF-8 comes out as U+FFFD, as MultiByteToWideChar does it.
std::wstring toWide(const std::string& text);

}  // namespace ob::host
#endif
