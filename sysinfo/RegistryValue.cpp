#include "sysinfo/RegistryValue.h"

#include <algorithm>

namespace trivell::sysinfo {

std::optional<RegistryData> decodeRegistryValue(const RegistryQuery &query)
{
    if (query.result != registryCodes::success)
        return std::nullopt;

    // Nothing past the buffer is read, whatever size the query reports.
    const std::size_t length = std::min<std::size_t>(query.size, query.buffer.size());
    const unsigned char *data = query.buffer.data();
    switch (query.type) {
    case registryCodes::string:
    case registryCodes::expandableString: {
        // Little-endian UTF-16; an odd last byte is no character, and leaves the string cut short.
        std::u16string text;
        for (std::size_t i = 0; i + 1 < length; i += 2)
            text += char16_t(data[i] | data[i + 1] << 8);
        const bool terminated = length % 2 == 0 && !text.empty() && text.back() == u'\0';
        if (terminated)
            text.pop_back();
        const RegistryForm form = query.type == registryCodes::string
                                      ? RegistryForm::String
                                      : RegistryForm::ExpandableString;
        return RegistryData{form, text, terminated};
    }
    case registryCodes::number: {
        // Little-endian; a shorter value reads as its low bytes.
        std::uint32_t number = 0;
        for (std::size_t i = std::min<std::size_t>(length, 4); i-- > 0;)
            number = number << 8 | data[i];
        const std::string digits = std::to_string(number);
        return RegistryData{RegistryForm::Number, std::u16string(digits.begin(), digits.end()),
                            false};
    }
    default:
        return RegistryData{RegistryForm::NoText, {}, false};
    }
}

} // namespace trivell::sysinfo
