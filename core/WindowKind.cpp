/*
 * Converts between question numbers and window kinds by offset from Question1, which works because
 * the question kinds are declared consecutively and in order.
 */
#include "core/WindowKind.h"

#include "core/Catalogue.h"

#include <stdexcept>
#include <string>

namespace trivell {

WindowKind questionWindow(int number)
{
    if (number < 1 || number > questionCount)
        throw std::out_of_range("no question window " + std::to_string(number));
    return static_cast<WindowKind>(static_cast<int>(WindowKind::Question1) + number - 1);
}

std::optional<int> questionNumber(WindowKind kind)
{
    // Start gives -1 and About gives questionCount, so both fall outside the range.
    const int offset = static_cast<int>(kind) - static_cast<int>(WindowKind::Question1);
    if (offset < 0 || offset >= questionCount)
        return std::nullopt;
    return offset + 1;
}

} // namespace trivell
