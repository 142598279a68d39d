// How an error message quotes what the user gave it (a word of a scenario, a path, a token of a
// project file): cut to a readable length and with every byte a terminal would act on escaped, so a
// huge or binary word gives a short, printable message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace owl {

constexpr std::size_t kShownWord = 40;
constexpr std::size_t kShownPath = 240;
constexpr std::size_t kShownMessage = 400;

// `text` with control bytes and bytes that are not UTF-8 written as \n, \t, \r or \xNN, cut after
// `limit` bytes of the input with "... (N bytes)"; an empty text is shown as "".
std::string shown(std::string_view text, std::size_t limit = kShownWord);

}  // namespace owl
