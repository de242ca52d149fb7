#pragma once

#include "ui/shell/Face.h"

namespace trivell::shell::testing {

// Reports nowhere: for a face's window built from a design of the test's own, with no shell.
struct NoEvents : WindowEvents {
    void controlUsed(design::ControlRole, std::size_t) override {}
    void menuUsed(design::MenuRole) override {}
    void closeRequested() override {}
    void activated() override {}
    void failed() noexcept override {}
};

} // namespace trivell::shell::testing
