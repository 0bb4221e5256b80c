/*
 * Paints a layer's own content with cairo, in a space the tree renderer has already moved to the
 * layer's top-left corner. Background and gradient fill the same rounded outline, one over the
 * other, and the contents image goes on top after any masking clip. Image placement is worked out
 * in one function that the renderer also uses to size an opacity group, so the group and the
 * painted image agree. Missing or unusable input makes a step draw nothing and leaves the context
 * usable for the next layer.
 */
#include "LayerContentPainter.h"

#include "CairoHandles.h"
#include "RoundedRectPath.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// The bounds' origin is dropped because this space starts at the top-left corner; only the
// sublayers are shifted by that origin.
CGRect ownRect(const CALayerState& state)
{
    return CGRectMake(0, 0, state.bounds.size.width, state.bounds.size.height);
}

// cairo keeps premultiplied native-endian words; the image keeps
// premultiplied bytes in red, green, blue, alpha order.
CairoSurface surfaceForImage(const CGImage& image)
{
    int width = static_cast<int>(image.width());
    int height = static_cast<int>(image.height());
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    // Cairo wants a flush before its memory is written directly and a dirty mark afterwards, or it
    // may go on using stale pixels.
    cairo_surface_flush(surface.get());
    unsigned char* rows = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so they are stepped by its stride and not by width times four.
    int stride = cairo_image_surface_get_stride(surface.get());
    auto pixels = image.pixels();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(y) * image.bytesPerRow();
        // Both sides are premultiplied, so bytes only change places: 128, 0, 0, 128 becomes the
        // word 0x80800000.
        for (int x = 0; x < width; ++x, source += 4)
            row[x] = std::uint32_t(source[3]) << 24 | std::uint32_t(source[0]) << 16 | std::uint32_t(source[1]) << 8 | source[2];
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

bool scalesToBounds(CAContentsGravity gravity)
{
    return gravity == CAContentsGravity::Resize || gravity == CAContentsGravity::ResizeAspect
        || gravity == CAContentsGravity::ResizeAspectFill;
}

}

void paintBackground(cairo_t* context, const CALayerState& state)
{
    if (!state.backgroundColor)
        return;
    const CGColor& color = *state.backgroundColor;
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    addRoundedRectPath(context, state.bounds.size.width, state.bounds.size.height, state.cornerRadius);
    cairo_fill(context);
}

void paintGradient(cairo_t* context, const CAGradientLayer& layer, const CALayerState& state)
{
    const auto& colors = layer.colors();
    if (colors.empty())
        return;
    double width = state.bounds.size.width;
    double height = state.bounds.size.height;
    CGPoint start = layer.startPoint();
    CGPoint end = layer.endPoint();
    // Points that are not finite give no gradient line, so the background already painted stays as
    // it is.
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) || !std::isfinite(end.y))
        return;
    CairoPattern pattern(cairo_pattern_create_linear(start.x * width, start.y * height, end.x * width, end.y * height));
    auto locations = layer.effectiveLocations();
    // Stops at the shorter list, so a colour without a location is left out.
    for (std::size_t index = 0; index < colors.size() && index < locations.size(); ++index) {
        const CGColor& color = colors[index];
        cairo_pattern_add_color_stop_rgba(pattern.get(), locations[index], color.red, color.green, color.blue, color.alpha);
    }
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_set_source(context, pattern.get());
    addRoundedRectPath(context, width, height, state.cornerRadius);
    cairo_fill(context);
}

CGRect contentsImageRect(const CALayerState& state)
{
    if (!state.contents || state.contents->width() == 0 || state.contents->height() == 0)
        return CGRectZero;
    CGSize imageSize = CGSizeMake(static_cast<double>(state.contents->width()), static_cast<double>(state.contents->height()));
    if (!scalesToBounds(state.contentsGravity)) {
        // Written as a negated comparison so that NaN is refused too. An image 20 pixels wide at
        // scale 2 becomes 10 points wide.
        if (!(state.contentsScale > 0) || !std::isfinite(state.contentsScale))
            return CGRectZero;
        imageSize = CGSizeMake(imageSize.width / state.contentsScale, imageSize.height / state.contentsScale);
    }
    return contentsRectForGravity(state.contentsGravity, imageSize, ownRect(state));
}

void paintContentsImage(cairo_t* context, const CALayerState& state)
{
    CGRect target = contentsImageRect(state);
    // Also guards the dereference below: without contents the rectangle is zero and the function
    // ends here.
    if (!(target.size.width > 0) || !(target.size.height > 0))
        return;
    CairoSurface surface = surfaceForImage(*state.contents);
    if (!surface)
        return;
    double imageWidth = static_cast<double>(state.contents->width());
    double imageHeight = static_cast<double>(state.contents->height());

    cairo_save(context);
    cairo_translate(context, target.origin.x, target.origin.y);
    // From here one unit is one image pixel: a 2 x 1 image in a 100 x 50 target is scaled by 50
    // both ways.
    cairo_scale(context, target.size.width / imageWidth, target.size.height / imageHeight);
    cairo_set_source_surface(context, surface.get(), 0, 0);
    // Padding keeps the image's edges crisp where it is scaled; the rectangle stops it there.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_rectangle(context, 0, 0, imageWidth, imageHeight);
    cairo_fill(context);
    cairo_restore(context);
}

}
