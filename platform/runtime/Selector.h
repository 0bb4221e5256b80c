#pragma once

// Selectors are interned method names: the same text always gives the same
// pointer, so they compare by identity. Names keep their colons
// ("_batteryStatusChanged:").

#include <string>
#include <string_view>

namespace platform {

struct Selector {
    std::string name;
};
using SEL = const Selector*;

[[nodiscard]] SEL sel_registerName(std::string_view name);
[[nodiscard]] const char* sel_getName(SEL selector);

// Short form used at call sites: selector("layoutSubviews").
[[nodiscard]] inline SEL selector(std::string_view name) { return sel_registerName(name); }

}
