#pragma once

// A colour as layers hold it: red, green, blue and alpha from 0 to 1, not
// premultiplied. A layer without a colour holds none at all (std::optional),
// which is drawn as transparent.

namespace platform {

struct CGColor {
    double red { 0 };
    double green { 0 };
    double blue { 0 };
    double alpha { 1 };
    friend bool operator==(const CGColor&, const CGColor&) = default;
};

[[nodiscard]] constexpr CGColor CGColorMake(double red, double green, double blue, double alpha)
{
    return { red, green, blue, alpha };
}

}
