// Every entry into the extension from the host runs under one guard: nothing thrown in a command or
// a timer may unwind into the host, which is not written to expect it.
#pragma once

// Calls `function`; an exception it throws is reported on the console and goes no further.
void RunGuarded(void (*function)());

// The host calls a timer without any context, so each guarded timer is a function of its own.
template <void (*Function)()>
void Guarded() {
    RunGuarded(Function);
}
