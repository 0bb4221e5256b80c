#include "UeventMessage.h"

namespace platform::power {

bool isPowerSupplyUevent(std::string_view message)
{
    // The header has an '@' and no '='; udev's re-broadcasts start "libudev"
    // and carry a binary header, so neither can pass for the field.
    while (!message.empty()) {
        auto end = message.find('\0');
        auto field = message.substr(0, end);
        if (field == "SUBSYSTEM=power_supply")
            return true;
        if (end == std::string_view::npos)
            break;
        message.remove_prefix(end + 1);
    }
    return false;
}

}
