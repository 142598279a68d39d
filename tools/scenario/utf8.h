// Reading UTF-8 byte by byte, for the texts owlhost writes out: project files hold whatever bytes
// their authors' systems gave them.
#pragma once

#include <cstddef>
#include <string_view>

namespace owl {

// The length of the well-formed UTF-8 sequence starting at `at` (1 to 4), or 0 when the bytes there
// are not one: a stray continuation byte, a cut sequence, an overlong form, a surrogate or a code
// point beyond U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace owl
