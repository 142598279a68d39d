#include "core/guard.h"

#include <exception>

#include "core/console.h"

void RunGuarded(void (*function)()) {
    try {
        function();
    } catch (const std::exception& error) {
        msg(error.what());
    } catch (...) {
        msg("Owlbridge: a command failed");
    }
}
