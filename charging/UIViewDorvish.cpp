/*
 * Reads and changes single parts of a view's frame, in the coordinates of its superview. Because a
 * setter writes back the untouched parts, setting a width or height keeps the origin: the view
 * grows or shrinks at its right or bottom edge, which is what lets a gauge's bar fill from the
 * left.
 */
#include "UIViewDorvish.h"

namespace Dorvish {

CGFloat x(const UIView& view) { return view.frame().origin.x; }
CGFloat y(const UIView& view) { return view.frame().origin.y; }
CGFloat width(const UIView& view) { return view.frame().size.width; }
CGFloat height(const UIView& view) { return view.frame().size.height; }
CGSize size(const UIView& view) { return view.frame().size; }

void setX(UIView& view, CGFloat value)
{
    auto frame = view.frame();
    frame.origin.x = value;
    view.setFrame(frame);
}

void setY(UIView& view, CGFloat value)
{
    auto frame = view.frame();
    frame.origin.y = value;
    view.setFrame(frame);
}

void setWidth(UIView& view, CGFloat value)
{
    auto frame = view.frame();
    frame.size.width = value;
    view.setFrame(frame);
}

void setHeight(UIView& view, CGFloat value)
{
    auto frame = view.frame();
    frame.size.height = value;
    view.setFrame(frame);
}

void setSize(UIView& view, CGSize value)
{
    auto frame = view.frame();
    frame.size = value;
    view.setFrame(frame);
}

}
