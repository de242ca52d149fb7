#pragma once

#include "ui/shell/Face.h"

namespace trivell::qt {

// Runs what a window's slot or event handler does, or what one of its controls' handlers does.
// Qt's code cannot be unwound by an exception (what it holds on the way is not freed), so a
// failure is caught here, before it reaches Qt, and reported as the window's.
template <class Handler> void reportingFailure(shell::WindowEvents &events, Handler handler)
{
    try {
        handler();
    } catch (...) {
        events.failed();
    }
}

// The same for a handler whose result Qt takes: where it failed, Qt gets `failedResult`.
template <class Handler, class Result>
Result reportingFailure(shell::WindowEvents &events, Handler handler, Result failedResult)
{
    try {
        return handler();
    } catch (...) {
        events.failed();
        return failedResult;
    }
}

} // namespace trivell::qt
