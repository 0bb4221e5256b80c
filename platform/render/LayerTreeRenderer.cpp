#include "LayerTreeRenderer.h"

#include "CairoHandles.h"
#include "LayerContentPainter.h"
#include "RoundedRectPath.h"
#include "TextPainter.h"

#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/quartzcore/CATextLayer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool isFinite(CGPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Geometry cairo could not place, or that shows nothing of the layer or of
// anything beneath it. A negative side is no mirror image: the layer is not there.
bool isPlaceable(const CALayerState& state)
{
    const CGSize& size = state.bounds.size;
    const CATransform3D& transform = state.transform;
    return size.width >= 0 && size.height >= 0 && std::isfinite(size.width) && std::isfinite(size.height)
        && isFinite(state.bounds.origin) && isFinite(state.position) && isFinite(state.anchorPoint)
        && std::isfinite(transform.scaleX) && std::isfinite(transform.scaleY) && transform.scaleX != 0
        && transform.scaleY != 0;
}

// From the superlayer's bounds space to this layer's own space, whose (0, 0)
// is the top-left corner of its bounds: the anchor point sits on the
// position and the scale is about it.
void placeLayer(cairo_t* context, const CALayerState& state)
{
    cairo_translate(context, state.position.x, state.position.y);
    cairo_scale(context, state.transform.scaleX, state.transform.scaleY);
    cairo_translate(context, -state.anchorPoint.x * state.bounds.size.width, -state.anchorPoint.y * state.bounds.size.height);
}

// A group is as large as the clip; a layer without sublayers draws only on
// its bounds and its contents image, so its group need be no larger.
void clipGroupOfLeaf(cairo_t* context, const CALayerState& state)
{
    CGRect image = contentsImageRect(state);
    double left = std::min(0.0, image.origin.x);
    double top = std::min(0.0, image.origin.y);
    double right = std::max(state.bounds.size.width, CGRectGetMaxX(image));
    double bottom = std::max(state.bounds.size.height, CGRectGetMaxY(image));
    cairo_rectangle(context, left, top, right - left, bottom - top);
    cairo_clip(context);
}

void drawLayer(cairo_t* context, CALayer& layer, double time)
{
    CALayerState state = layer.presentation(time);
    if (state.hidden || !(state.opacity > 0) || !isPlaceable(state))
        return;

    cairo_save(context);
    placeLayer(context, state);
    bool grouped = state.opacity < 1;
    if (grouped) {
        if (layer.sublayers().empty() || state.masksToBounds)
            clipGroupOfLeaf(context, state);
        cairo_push_group(context);
    }

    paintBackground(context, state);
    if (auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer))
        paintGradient(context, *gradient, state);
    if (state.masksToBounds) {
        addRoundedRectPath(context, state.bounds.size.width, state.bounds.size.height, state.cornerRadius);
        cairo_clip(context);
    }
    paintContentsImage(context, state);
    if (auto* text = dynamic_cast<const CATextLayer*>(&layer))
        paintText(context, *text, state);

    cairo_translate(context, -state.bounds.origin.x, -state.bounds.origin.y);
    for (const auto& sublayer : layer.sublayers())
        drawLayer(context, sublayer.get(), time);

    if (grouped) {
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, state.opacity);
    }
    cairo_restore(context);
}

int pixelsFor(double points, double scale)
{
    double pixels = std::round(points * scale);
    return pixels >= 1 && pixels < 1 << 20 ? static_cast<int>(pixels) : 0;
}

}

RenderedImage renderLayerTree(CALayer& root, double time, CGSize sizeInPoints, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return RenderedImage(0, 0);
    RenderedImage image(pixelsFor(sizeInPoints.width, scale), pixelsFor(sizeInPoints.height, scale));
    if (image.words().empty())
        return image;

    auto* data = reinterpret_cast<unsigned char*>(image.words().data());
    CairoSurface surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.bytesPerRow()));
    CairoContext context(cairo_create(surface.get()));
    cairo_scale(context.get(), scale, scale);
    drawLayer(context.get(), root, time);
    PLATFORM_ASSERT(cairo_status(context.get()) == CAIRO_STATUS_SUCCESS, "drawing a layer tree failed");
    cairo_surface_flush(surface.get());
    return image;
}

}
