#pragma once

// What a font name as UIKit gives it ("TrebuchetMS-Bold", "HelveticaNeue")
// asks of the fonts installed here: a family in words ("Trebuchet MS") with
// a weight and a slant. fontconfig then picks the nearest installed face, so
// a family that is not installed falls back to the default sans in the
// weight and slant asked for.

#include <string>
#include <string_view>

namespace platform {

enum class FontWeight {
    Regular,
    Bold,
};

enum class FontSlant {
    Upright,
    Italic,
};

struct FontDescription {
    std::string family;
    FontWeight weight { FontWeight::Regular };
    FontSlant slant { FontSlant::Upright };
    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The family is the part before the last '-', its camel case split into
// words; the style after it is bold when it says "Bold", italic when it says
// "Italic" or "Oblique". A name without a family asks for the default sans.
[[nodiscard]] FontDescription fontDescriptionForName(std::string_view fontName);

}
