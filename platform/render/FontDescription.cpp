#include "FontDescription.h"

#include <cctype>

namespace platform {

namespace {

bool isUpper(char character) { return std::isupper(static_cast<unsigned char>(character)); }
bool isLower(char character) { return std::islower(static_cast<unsigned char>(character)); }

// "TrebuchetMS" -> "Trebuchet MS", "HelveticaNeue" -> "Helvetica Neue":
// a word starts at a capital after a small letter, or at the last capital of
// a run of capitals that a small letter follows.
std::string splitCamelCase(std::string_view name)
{
    std::string words;
    for (std::size_t index = 0; index < name.size(); ++index) {
        char character = name[index];
        if (index > 0 && isUpper(character) && name[index - 1] != ' ') {
            bool afterSmall = isLower(name[index - 1]);
            bool endsCapitalRun = isUpper(name[index - 1]) && index + 1 < name.size() && isLower(name[index + 1]);
            if (afterSmall || endsCapitalRun)
                words += ' ';
        }
        words += character;
    }
    return words;
}

}

FontDescription fontDescriptionForName(std::string_view fontName)
{
    // The system's own fonts have names that start with a dot (".HelveticaNeueInterface-Regular").
    if (fontName.starts_with('.'))
        fontName.remove_prefix(1);
    std::string_view family = fontName;
    std::string_view style;
    if (auto dash = fontName.rfind('-'); dash != std::string_view::npos) {
        family = fontName.substr(0, dash);
        style = fontName.substr(dash + 1);
    }

    FontDescription description;
    description.family = family.empty() ? "sans-serif" : splitCamelCase(family);
    if (style.find("Bold") != std::string_view::npos)
        description.weight = FontWeight::Bold;
    if (style.find("Italic") != std::string_view::npos || style.find("Oblique") != std::string_view::npos)
        description.slant = FontSlant::Italic;
    return description;
}

}
