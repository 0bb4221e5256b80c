#include "TextPainter.h"

#include "FontDescription.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

namespace {

// cairo puts a context in a lasting error state on malformed UTF-8, which
// would blank everything drawn after this layer; each bad byte becomes U+FFFD.
std::string validUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        auto lead = static_cast<unsigned char>(text[index]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        bool ok = length > 0 && index + length <= text.size();
        std::uint32_t codePoint = length == 1 ? lead : length == 2 ? lead & 0x1fu : length == 3 ? lead & 0x0fu : lead & 0x07u;
        for (std::size_t next = 1; ok && next < length; ++next) {
            auto continuation = static_cast<unsigned char>(text[index + next]);
            ok = (continuation >> 6) == 0x2;
            codePoint = codePoint << 6 | (continuation & 0x3fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        constexpr std::uint32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        ok = ok && codePoint >= smallest[length] && codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
        if (ok) {
            valid.append(text.substr(index, length));
            index += length;
        } else {
            valid.append("\xEF\xBF\xBD");
            ++index;
        }
    }
    return valid;
}

// cairo keeps every face it has matched through fontconfig until the
// process ends and never frees them, which a leak check takes for leaks.
// Drawing happens on the main thread only, and never after main returns,
// so both caches can be let go at exit.
void releaseFontCachesAtExit()
{
    static const bool s_registered = [] {
        return std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        }) == 0;
    }();
    (void)s_registered;
}

void selectFont(cairo_t* context, const CATextLayer& layer)
{
    releaseFontCachesAtExit();
    FontDescription font = fontDescriptionForName(layer.fontName());
    cairo_select_font_face(context, font.family.c_str(),
        font.slant == FontSlant::Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.weight == FontWeight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, layer.fontSize());
}

double lineStart(CATextLayerAlignmentMode mode, double width, double advance)
{
    switch (mode) {
    case CATextLayerAlignmentMode::Center:
        return (width - advance) / 2;
    case CATextLayerAlignmentMode::Right:
        return width - advance;
    case CATextLayerAlignmentMode::Natural:
    case CATextLayerAlignmentMode::Left:
    // One line is never stretched, so justified text starts on the left.
    case CATextLayerAlignmentMode::Justified:
        break;
    }
    return 0;
}

}

// FIXME: one line only; a wrapped layer's text is not broken at the bounds.
void paintText(cairo_t* context, const CATextLayer& layer, const CALayerState& state)
{
    if (layer.string().empty() || !(layer.fontSize() > 0) || !std::isfinite(layer.fontSize()))
        return;
    double width = state.bounds.size.width;
    double height = state.bounds.size.height;

    cairo_save(context);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_clip(context);
    selectFont(context, layer);

    cairo_font_extents_t font;
    cairo_font_extents(context, &font);
    std::string string = validUtf8(layer.string());
    cairo_text_extents_t text;
    cairo_text_extents(context, string.c_str(), &text);
    double baseline = (height - (font.ascent + font.descent)) / 2 + font.ascent;

    const CGColor& color = layer.foregroundColor();
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    cairo_move_to(context, lineStart(layer.alignmentMode(), width, text.x_advance), baseline);
    cairo_show_text(context, string.c_str());
    cairo_restore(context);
}

}
