#pragma once

namespace trivell::ui {

// Makes answer lists known to assistive tools as lists whose children are their rows.
void installAnswerListAccessibility();

} // namespace trivell::ui
