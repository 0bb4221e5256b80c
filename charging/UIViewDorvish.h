#pragma once

// UIView(Dorvish): accessors for a view's frame. Each setter reads the
// frame, replaces one part and sets the whole frame again in one assignment.

#include "platform/uikit/UIView.h"

namespace Dorvish {

using platform::CGFloat;
using platform::CGSize;
using platform::UIView;

[[nodiscard]] CGFloat x(const UIView&);
void setX(UIView&, CGFloat);
[[nodiscard]] CGFloat y(const UIView&);
void setY(UIView&, CGFloat);
[[nodiscard]] CGFloat width(const UIView&);
void setWidth(UIView&, CGFloat);
[[nodiscard]] CGFloat height(const UIView&);
void setHeight(UIView&, CGFloat);
[[nodiscard]] CGSize size(const UIView&);
void setSize(UIView&, CGSize);

}
