#include "sysinfo/RegistryValue.h"

#include <algorithm>

namespace trivell::sysinfo {

std::optional<std::string> decodeRegistryValue(const RegistryQuery &query)
{
    if (query.result != win32::errorSuccess)
        return std::nullopt;

    // Nothing past the buffer is read, whatever size the query reports.
    std::size_t length = std::min<std::size_t>(query.size, query.buffer.size());
    const unsigned char *data = query.buffer.data();
    switch (query.type) {
    case win32::regSz:
        if (length > 0 && data[length - 1] == 0)
            --length;
        return std::string(reinterpret_cast<const char *>(data), length);
    case win32::regDword: {
        // Little-endian; a shorter value reads as its low bytes.
        std::uint32_t number = 0;
        for (std::size_t i = std::min<std::size_t>(length, 4); i-- > 0;)
            number = number << 8 | data[i];
        return std::to_string(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace trivell::sysinfo
